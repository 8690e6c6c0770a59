import QtQuick
import Tamsel

// The sender's first name above a message, on one line.
Text {
    property string name

    text: name
    textFormat: Text.PlainText
    elide: Text.ElideRight
    font.family: Theme.fontFamily
    font.pixelSize: 12
    font.weight: Font.Bold
    color: Colours.mentionText
}
