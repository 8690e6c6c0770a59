import QtQuick
import Tamsel

// A voice message's play button: a spinner while the file loads, an error mark after it
// failed, pause while playing, play otherwise.
Rectangle {
    id: root
    property VoiceMessageController controller
    property color spinnerColor: Theme.primaryColor

    objectName: "voicePlayButton"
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
        color: root.spinnerColor
        visible: root.controller.loading
    }
    AppSVGImage {
        objectName: "voicePlayIcon"
        anchors.centerIn: parent
        width: 16
        height: 16
        visible: !root.controller.loading
        source: root.controller.failed ? "qrc:/assets/icons/error_outline.svg"
                : (root.controller.playing ? "qrc:/assets/icons/pause.svg" : "qrc:/assets/icons/play_voice.svg")
        tint: root.controller.failed ? Colours.destructive : Colours.voiceControl
    }
    // A mouse area: it takes the press, so the bubble under it does not open the
    // message's options as well.
    MouseArea {
        anchors.fill: parent
        onClicked: root.controller.tap()
    }
}
