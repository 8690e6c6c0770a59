import QtQuick
import Tamsel

// A voice message: the play button, the waveform with the played part, the position while
// playing or the length otherwise, and the playback rate; for others' messages the same in the
// reverse order. The first tap fetches the file; one voice message plays at a time.
Item {
    id: root
    property string url
    property string durationText
    // Own message: the play button first; others': the rate button first.
    property bool mine: true
    // Where the list keeps the voice messages played in it (none: this player keeps its own).
    property VoiceMessages voices: null
    property alias voice: controller
    readonly property color activeColor: Theme.primaryColor
    readonly property color inactiveColor: Colours.voiceInactive
    readonly property real spacing: 8

    implicitWidth: playButton.width + track.width + timeText.implicitWidth + rateButton.width + 3 * spacing
    implicitHeight: Math.max(playButton.height, track.height)

    VoiceMessageController {
        id: controller
        voices: root.voices
        url: root.url
        durationText: root.durationText
    }

    Rectangle {
        id: playButton
        objectName: "voicePlayButton"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: root.mine ? parent.left : track.right
        anchors.leftMargin: root.mine ? 0 : root.spacing
        width: 32
        height: 32
        radius: 16
        color: "transparent"
        Accessible.role: Accessible.Button
        Accessible.name: controller.playing ? qsTr("Pause the voice message")
                                            : qsTr("Play the voice message")
        Accessible.onPressAction: controller.tap()
        AppSpinner {
            anchors.centerIn: parent
            size: 20
            color: root.activeColor
            visible: controller.loading
        }
        AppSVGImage {
            objectName: "voicePlayIcon"
            anchors.centerIn: parent
            width: 16
            height: 16
            visible: !controller.loading
            source: controller.failed ? "qrc:/assets/icons/error_outline.svg"
                    : (controller.playing ? "qrc:/assets/icons/pause.svg" : "qrc:/assets/icons/play_voice.svg")
            tint: controller.failed ? Colours.destructive : Colours.voiceControl
        }
        // A mouse area: it takes the press, so the bubble under it does not open the
        // message's options as well.
        MouseArea {
            anchors.fill: parent
            onClicked: controller.tap()
        }
    }

    // A dashed line until the audio is ready (and while its waveform is read), then the file's
    // waveform with the played part coloured; half the screen's width.
    Item {
        id: track
        objectName: "voiceTrack"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: root.mine ? playButton.right : timeText.right
        anchors.leftMargin: root.spacing
        // (Narrower where the bubble or bar holding the player has less room.)
        width: Math.min(ScreenUtil.screenWidth * 0.5,
                        Math.max(40, root.width - playButton.width - timeText.implicitWidth - rateButton.width - 3 * root.spacing))
        height: 30
        readonly property bool shown: controller.ready && !controller.failed && controller.peaks.length > 0
        Row {
            objectName: "voiceDashes"
            anchors.verticalCenter: parent.verticalCenter
            visible: !track.shown
            spacing: 3
            Repeater {
                model: Math.floor(track.width / 5)
                Rectangle { width: 2; height: 2; color: root.inactiveColor }
            }
        }
        Row {
            id: wave
            objectName: "voiceWaveform"
            anchors.verticalCenter: parent.verticalCenter
            visible: track.shown
            readonly property int bars: controller.peaks.length
            readonly property real gap: 2
            readonly property real barWidth: bars > 0 ? Math.max(1, (track.width - (bars - 1) * gap) / bars) : 0
            spacing: gap
            Repeater {
                model: controller.peaks
                delegate: Rectangle {
                    required property int index
                    required property real modelData
                    // Played when the position has passed the bar's middle.
                    readonly property bool played: (index + 0.5) / wave.bars <= controller.progress
                    anchors.verticalCenter: parent.verticalCenter
                    width: wave.barWidth
                    height: Math.max(width, modelData * track.height)
                    radius: width / 2
                    color: played ? root.activeColor : root.inactiveColor
                    Behavior on height { NumberAnimation { duration: 500 } }
                }
            }
        }
    }

    Text {
        id: timeText
        objectName: "voiceTime"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: root.mine ? track.right : rateButton.right
        anchors.leftMargin: root.spacing
        text: controller.timeText + " "
        font.pixelSize: 12
        color: Colours.text
    }

    Rectangle {
        id: rateButton
        objectName: "voiceRateButton"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: root.mine ? timeText.right : parent.left
        anchors.leftMargin: root.mine ? root.spacing : 0
        width: rateText.implicitWidth + 12
        height: 20
        radius: 10
        color: Colours.chipBackground
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Playback speed %1").arg(controller.rateText)
        Accessible.onPressAction: controller.nextRate()
        Text {
            id: rateText
            objectName: "voiceRate"
            anchors.centerIn: parent
            text: controller.rateText
            font.pixelSize: 11
            font.weight: Font.Bold
            color: Colours.text
        }
        MouseArea {
            anchors.fill: parent
            onClicked: controller.nextRate()
        }
    }
}
