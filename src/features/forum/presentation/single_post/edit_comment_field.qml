import QtQuick
import Tamsel

// The member's own picture beside the comment's text field.
Row {
    id: root
    property SinglePostCubit cubit
    spacing: 8
    ForumPostUserImage {
        anchors.verticalCenter: parent.verticalCenter
        imageUrl: CurrentUser.picture
        size: 34
    }
    CommentFormField {
        width: parent.width - 42
        cubit: root.cubit
    }
}

