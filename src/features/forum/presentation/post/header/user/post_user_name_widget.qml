import QtQuick
import Tamsel

// The author's name on a post: one line, cut with an ellipsis; smaller for an anonymous post.
Text {
    property string name
    property bool anonymous: false
    objectName: "postAuthorName"
    text: name
    textFormat: Text.PlainText
    elide: Text.ElideRight
    maximumLineCount: 1
    horizontalAlignment: Text.AlignLeft
    font: Theme.font(anonymous ? 12 : 14, 600)
    color: Theme.colors.strongText
}
