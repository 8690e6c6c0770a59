import QtQuick
import Tamsel

// A voice message: the play button, the played share, the position while playing or the
// length otherwise, and the playback rate. The first tap fetches the file; one voice message
// plays at a time.
Row {
    id: root
    property string url
    property string durationText
    property alias voice: controller
    readonly property color activeColor: Theme.primaryColor
    readonly property color inactiveColor: Theme.darkMode ? Qt.rgba(1, 1, 1, 0.38) : Qt.rgba(0, 0, 0, 0.26)
    spacing: 8

    VoiceMessageController {
        id: controller
        url: root.url
        durationText: root.durationText
    }

    Rectangle {
        id: playButton
        objectName: "voicePlayButton"
        width: 32
        height: 32
        radius: 16
        color: "transparent"
        border.width: 1
        border.color: root.inactiveColor
        Accessible.role: Accessible.Button
        Accessible.name: controller.playing ? L.t("Pause the voice message", "إيقاف الرسالة الصوتية مؤقتاً")
                                            : L.t("Play the voice message", "تشغيل الرسالة الصوتية")
        Accessible.onPressAction: controller.tap()
        AppSpinner {
            anchors.centerIn: parent
            size: 18
            color: root.activeColor
            visible: controller.loading
        }
        Row {
            anchors.centerIn: parent
            spacing: 3
            visible: !controller.loading && !controller.failed && controller.playing
            Repeater {
                model: 2
                Rectangle { width: 3; height: 12; color: Theme.darkMode ? "white" : Qt.rgba(0, 0, 0, 0.45) }
            }
        }
        Text {
            anchors.centerIn: parent
            visible: !controller.loading && (controller.failed || !controller.playing)
            text: controller.failed ? "!" : "▶"
            color: controller.failed ? "#E53935" : (Theme.darkMode ? "white" : Qt.rgba(0, 0, 0, 0.45))
            font.pixelSize: 13
            font.bold: controller.failed
        }
        TapHandler { onTapped: controller.tap() }
    }

    // A dashed line until the audio is ready, then the played share.
    Item {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(40, root.width - playButton.width - timeText.implicitWidth - rateButton.width - 3 * root.spacing)
        height: 4
        Row {
            visible: !controller.ready || controller.failed
            spacing: 3
            Repeater {
                model: Math.floor(track.width / 5)
                Rectangle { width: 2; height: 2; color: root.inactiveColor }
            }
        }
        Rectangle {
            visible: controller.ready && !controller.failed
            width: parent.width
            height: 3
            radius: 1.5
            color: root.inactiveColor
            Rectangle {
                objectName: "voicePlayed"
                width: parent.width * controller.progress
                height: parent.height
                radius: 1.5
                color: root.activeColor
            }
        }
    }

    Text {
        id: timeText
        objectName: "voiceTime"
        anchors.verticalCenter: parent.verticalCenter
        text: controller.timeText + " "
        font.pixelSize: 12
        color: Theme.darkMode ? "white" : "black"
    }

    Rectangle {
        id: rateButton
        objectName: "voiceRateButton"
        anchors.verticalCenter: parent.verticalCenter
        width: rateText.implicitWidth + 12
        height: 20
        radius: 10
        color: Theme.darkMode ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.08)
        Accessible.role: Accessible.Button
        Accessible.name: L.t("Playback speed", "سرعة التشغيل") + " " + controller.rateText
        Accessible.onPressAction: controller.nextRate()
        Text {
            id: rateText
            objectName: "voiceRate"
            anchors.centerIn: parent
            text: controller.rateText
            font.pixelSize: 11
            font.weight: Font.Bold
            color: Theme.darkMode ? "white" : "black"
        }
        TapHandler { onTapped: controller.nextRate() }
    }
}
