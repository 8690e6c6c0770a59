import QtQuick
import Tamsel

// A voice message's playback rate; a tap moves to the next one.
Rectangle {
    id: root
    property VoiceMessageController controller

    objectName: "voiceRateButton"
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
        text: root.controller.rateText
        font.pixelSize: 11
        font.weight: Font.Bold
        color: Colours.text
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.controller.nextRate()
    }
}
