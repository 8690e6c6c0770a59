import QtQuick
import Tamsel

// One of the member's comments: the author, the text with its links, the likes and "View
// Post", which opens the post the comment belongs to.
Rectangle {
    id: root
    property var comment

    implicitHeight: column.implicitHeight + 20
    radius: 12
    color: Theme.cardColor

    Column {
        id: column
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 6
        Row {
            spacing: 8
            ForumPostUserImage { imageUrl: root.comment.authorPicture; isAnonymous: root.comment.anonymous; size: 30 }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.comment.authorName
                textFormat: Text.PlainText
                font: Theme.font(13, 700)
                color: Theme.textTheme.bodyMedium.color
            }
        }
        LinkifiedTextWidget {
            width: parent.width
            visible: text.length > 0
            text: root.comment.text
        }
        Row {
            width: parent.width
            Text {
                width: parent.width - viewPost.width
                text: "♡ " + root.comment.likesCount
                textFormat: Text.PlainText
                font: Theme.font(10, 400)
                color: Theme.hintColor
            }
            Text {
                id: viewPost
                objectName: "viewPost"
                text: qsTr("View Post") + (Localization.rightToLeft ? "  ←" : "  →")
                textFormat: Text.PlainText
                font: Theme.font(12, 500)
                color: Theme.primaryColor
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: Context.pushNamed("/single-post", root.comment.commentableId)
                MouseArea { anchors.fill: parent; onClicked: Context.pushNamed("/single-post", root.comment.commentableId) }
            }
        }
    }
}
