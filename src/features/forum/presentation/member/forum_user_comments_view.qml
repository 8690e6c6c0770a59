import QtQuick
import Tamsel

// The member's comments, one under another, or the empty thread's view when there are none.
Column {
    id: root
    property ForumUserCubit cubit
    readonly property var comments: cubit ? cubit.currentList : null
    spacing: 10
    NoCommentsWidget {
        objectName: "forumUserNoComments"
        visible: root.comments !== null && root.comments.count === 0
        width: parent.width
    }
    Repeater {
        model: root.comments
        delegate: UserCommentWidget {
            required property var model
            width: root.width
            comment: model
        }
    }
}
