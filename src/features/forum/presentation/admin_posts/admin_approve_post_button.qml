import QtQuick
import Tamsel

// "Accept": publishes the pending post.
CustomButton {
    id: root
    property AdminPostsCubit cubit
    property int postId: -1
    objectName: "acceptPost"
    text: qsTr("Accept")
    isLoading: cubit !== null && cubit.processingPostId === postId && cubit.processingApproval
    onTap: cubit.approve(postId)
}
