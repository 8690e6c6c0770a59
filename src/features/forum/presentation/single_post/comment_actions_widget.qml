import QtQuick
import Tamsel

// A comment's like and reply controls.
Row {
    id: root
    property SinglePostCubit cubit
    property int commentId: -1
    property int likesCount: 0
    property bool liked: false
    property string authorName
    property bool anonymous: false

    spacing: 16
    CommentLikeButton {
        cubit: root.cubit
        commentId: root.commentId
        likesCount: root.likesCount
        liked: root.liked
    }
    CommentReplyButton {
        cubit: root.cubit
        commentId: root.commentId
        authorName: root.authorName
        anonymous: root.anonymous
    }
}
