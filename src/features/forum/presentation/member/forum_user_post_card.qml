import QtQuick
import Tamsel

// One of the member's posts (or saved posts): the author, the category, the text and the
// attachment; a tap opens the post.
Rectangle {
    id: root
    property var post

    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: Theme.cardColor
    Accessible.role: Accessible.Button
    Accessible.name: root.post.content

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8
        Row {
            spacing: 8
            PostUserImage { imageUrl: root.post.authorPicture; isAnonymous: root.post.anonymous }
            Column {
                Text {
                    text: root.post.authorName
                    textFormat: Text.PlainText
                    font: Theme.font(14, 700)
                    color: Theme.textTheme.bodyMedium.color
                }
                Text {
                    text: root.post.createdAt + (root.post.categoryName.length > 0 ? "  ·  " + root.post.categoryName : "")
                    textFormat: Text.PlainText
                    font: Theme.font(11, 400)
                    color: "#8C8C8C"
                }
            }
        }
        LinkifiedTextWidget {
            width: parent.width
            visible: text.length > 0
            text: root.post.content
        }
        CachedImage {
            visible: root.post.attachment.length > 0 && root.post.isImage
            width: parent.width
            height: visible ? 180 : 0
            imageUrl: visible ? root.post.attachment : ""
            borderRadius: 8
        }
    }
    Accessible.onPressAction: Context.pushNamed("/single-post", root.post.postId)
    TapHandler { onTapped: Context.pushNamed("/single-post", root.post.postId) }
}
