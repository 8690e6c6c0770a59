import QtQuick
import Tamsel

// One of our own sentences with some pieces bold in the highlight colour; `pieces` is a
// list of {text, highlighted}.
Text {
    property var pieces: []
    property color highlightColor: Theme.primaryColor
    text: SafeHtml.highlightPieces(pieces, highlightColor)
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
}
