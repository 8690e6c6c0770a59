import QtQuick
import Tamsel

// A bookmark's title: the book's title when it was saved.
Text {
    objectName: "bookmarkTitle"
    textFormat: Text.PlainText
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignLeft
    font: Theme.font(14, 400)
    color: Theme.textTheme.bodyMedium.color
}
