import QtQuick
import Tamsel

// The post above its thread: the author, the category, the text with its links and the
// attachment.
Rectangle {
    id: root
    property SinglePostCubit cubit
    readonly property var post: cubit ? cubit.postView : ({})

    objectName: "singlePostCard"
    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: Theme.cardColor

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8
        Row {
            width: parent.width
            spacing: 8
            PostUserImage {
                imageUrl: root.post.authorPicture || ""
                isAnonymous: root.post.anonymous === true
            }
            Column {
                width: parent.width - 42
                Text {
                    objectName: "postAuthor"
                    width: parent.width
                    text: root.post.authorName || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.font(14, 700)
                    color: Theme.textTheme.bodyMedium.color
                }
                Text {
                    text: (root.post.createdAt || "") + ((root.post.categoryName || "").length > 0 ? "  ·  " + root.post.categoryName : "")
                    textFormat: Text.PlainText
                    font: Theme.font(11, 400)
                    color: "#8C8C8C"
                }
            }
        }
        LinkifiedTextWidget {
            objectName: "postText"
            width: parent.width
            visible: text.length > 0
            text: root.post.content || ""
        }
        CachedImage {
            visible: (root.post.attachment || "").length > 0 && root.post.isImage === true
            width: parent.width
            height: visible ? 200 : 0
            imageUrl: visible ? root.post.attachment : ""
            borderRadius: 8
        }
        Row {
            spacing: 16
            Text {
                text: "♥ " + (root.post.likesCount || 0)
                textFormat: Text.PlainText
                font: Theme.font(12, 400)
                color: Theme.hintColor
            }
            Text {
                text: L.t("Comments", "التعليقات") + " " + (root.post.commentsCount || 0)
                textFormat: Text.PlainText
                font: Theme.font(12, 400)
                color: Theme.hintColor
            }
        }
    }
}
