import QtQuick
import Tamsel

// Where only the moderators and the post's author may comment, the bar says so.
Text {
    objectName: "onlyAdminsNotice"
    text: qsTr("Only admins can reply to this post")
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    font: Theme.font(12, 400)
    color: Colours.text
}
