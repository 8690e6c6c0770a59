import QtQuick
import Tamsel

// A message's time ("HH:mm"), small and grey.
Text {
    property string time

    text: time
    textFormat: Text.PlainText
    font.pixelSize: 10
    color: Colours.deletedMessage
}
