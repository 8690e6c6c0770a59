import QtQuick
import Tamsel

// Where the author closed the post's comments, the bar says so.
Text {
    objectName: "commentsDisabledNotice"
    text: qsTr("Comments are disabled for this post")
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    font: Theme.font(12, 400)
    color: Colours.text
}
