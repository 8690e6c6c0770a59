import QtQuick
import Tamsel

// "Accept" and "Reject" side by side; no touch while any post's decision is under way.
Row {
    id: root
    property AdminPostsCubit cubit
    property int postId: -1
    objectName: "adminPostActions"
    spacing: 12
    enabled: !(cubit !== null && cubit.processingPostId >= 0)
    AdminApprovePostButton {
        width: (root.width - root.spacing) / 2
        cubit: root.cubit
        postId: root.postId
    }
    AdminRejectPostButton {
        width: (root.width - root.spacing) / 2
        cubit: root.cubit
        postId: root.postId
    }
}
