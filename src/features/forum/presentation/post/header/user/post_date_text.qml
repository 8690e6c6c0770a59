import QtQuick
import Tamsel

// How long ago a post was written, under its author's name.
Text {
    objectName: "postDate"
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignLeft
    font: Theme.font(11, 400)
    color: Theme.colors.mutedText
}
