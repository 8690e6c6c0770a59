import QtQuick
import Tamsel

// One of the member's comments, a rounded card: the author, the text with its links, the
// picture or voice note it carries, the likes and "View Post".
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
        UserCommentHeaderWidget {
            width: parent.width
            picture: root.comment.authorPicture
            name: root.comment.authorName
            anonymous: root.comment.anonymous
        }
        LinkifiedTextWidget {
            width: parent.width
            visible: text.length > 0
            text: root.comment.text
        }
        CommentAttachmentWidget {
            objectName: "userCommentAttachment"
            visible: root.comment.attachment.length > 0
            width: parent.width
            url: visible ? root.comment.attachment : ""
            isImage: root.comment.isImage
        }
        UserCommentActionsWidget {
            width: parent.width
            likesCount: root.comment.likesCount
            postId: root.comment.commentableId
        }
    }
}
