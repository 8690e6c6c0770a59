import QtQuick
import Tamsel

// A fixed note of the posting rules, lines spaced at 1.8.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    lineHeight: 1.8
    font: Theme.font(14, 500)
    color: Theme.textTheme.bodyMedium.color
}
