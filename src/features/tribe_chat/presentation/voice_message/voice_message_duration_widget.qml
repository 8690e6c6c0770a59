import QtQuick
import Tamsel

// A voice message's position while it plays, its length otherwise.
Text {
    property VoiceMessageController controller

    objectName: "voiceTime"
    text: controller.timeText + " "
    font.pixelSize: 12
    color: Colours.text
}
