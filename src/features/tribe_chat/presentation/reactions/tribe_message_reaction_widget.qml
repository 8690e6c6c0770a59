import QtQuick
import Tamsel

// One reaction of the reactions sheet: the members who chose it, each a row with the member's
// picture, first name and the emoji.
Column {
    id: root
    // {emoji, users: [{userId, firstName, pictureUrl, emoji}]}
    property var reaction

    objectName: "tribeMessageReaction"
    Repeater {
        model: root.reaction ? root.reaction.users : []
        delegate: Item {
            id: row
            required property var modelData
            width: root.width
            height: 56
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.firstName + " " + modelData.emoji
            CachedImage {
                id: picture
                anchors.left: parent.left
                anchors.leftMargin: 16
                y: 8
                width: 40
                height: 40
                circle: true
                imageUrl: row.modelData.pictureUrl
            }
            Text {
                objectName: "reactionMemberName"
                anchors.left: picture.right
                anchors.leftMargin: 12
                anchors.right: emoji.left
                anchors.rightMargin: 12
                anchors.verticalCenter: picture.verticalCenter
                text: row.modelData.firstName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                font: Theme.font(15, 600)
                color: Colours.text
            }
            Text {
                id: emoji
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: picture.verticalCenter
                text: row.modelData.emoji
                textFormat: Text.PlainText
                font.pixelSize: 22
                color: Colours.text
            }
        }
    }
}
