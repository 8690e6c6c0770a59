import QtQuick
import Tamsel

// The question of a moderator's confirmation, by `action` ("mute", "ban" or "partial_ban").
Text {
    property string action: "mute"
    text: action === "mute" ? qsTr("Are you sure you want to mute this user ?")
        : action === "ban" ? qsTr("Are you sure you want to permanent ban this user ?")
        : qsTr("Are you sure you want to partial ban this user ?")
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    font: Theme.font(16, 600)
    color: Theme.colors.strongText
}
