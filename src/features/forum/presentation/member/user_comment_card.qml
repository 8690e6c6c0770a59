import QtQuick
import Tamsel

// One of the member's comments: the author, the text with its links, the picture or voice
// note it carries, the likes and "View Post", which opens the post the comment belongs to.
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
        CachedImage {
            objectName: "userCommentImage"
            visible: root.comment.attachment.length > 0 && root.comment.isImage
            width: parent.width
            height: visible ? Math.min(width * 0.75, 320) : 0
            imageUrl: visible ? root.comment.attachment : ""
            borderRadius: 12
        }
        Loader {
            objectName: "userCommentVoice"
            active: root.comment.attachment.length > 0 && !root.comment.isImage
            visible: active
            width: parent.width
            sourceComponent: CustomAudioPlayer { width: parent ? parent.width : 300; url: root.comment.attachment }
        }
        Item {
            width: parent.width
            height: Math.max(likes.implicitHeight, viewPost.implicitHeight)
            Row {
                id: likes
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                AppSVGImage {
                    objectName: "userCommentHeart"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    source: "qrc:/assets/icons/heart_outlined.svg"
                    tint: Theme.hintColor
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(root.comment.likesCount)
                    textFormat: Text.PlainText
                    font: Theme.font(10, 400)
                    color: Theme.hintColor
                }
            }
            Row {
                id: viewPost
                objectName: "viewPost"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Accessible.role: Accessible.Button
                Accessible.name: viewPostText.text
                Accessible.onPressAction: Context.pushNamed("/single-post", root.comment.commentableId)
                Text {
                    id: viewPostText
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("View Post")
                    textFormat: Text.PlainText
                    font: Theme.font(12, 500)
                    color: Theme.primaryColor
                }
                DirectionalIcon {
                    objectName: "viewPostArrow"
                    anchors.verticalCenter: parent.verticalCenter
                    tint: Theme.primaryColor
                }
            }
            MouseArea { anchors.fill: viewPost; onClicked: Context.pushNamed("/single-post", root.comment.commentableId) }
        }
    }
}
