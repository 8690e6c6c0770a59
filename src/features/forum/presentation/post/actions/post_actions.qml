import QtQuick
import Tamsel

// A post's like button and comment button, side by side.
Row {
    id: root
    property bool liked: false
    property int likesCount: 0
    property int commentsCount: 0
    signal likeTapped()
    signal commentTapped()

    spacing: 16

    PostLikeButton {
        liked: root.liked
        likesCount: root.likesCount
        onTapped: root.likeTapped()
    }
    PostCommentButton {
        commentsCount: root.commentsCount
        onTapped: root.commentTapped()
    }
}
