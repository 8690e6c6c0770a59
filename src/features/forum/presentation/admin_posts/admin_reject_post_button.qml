import QtQuick
import Tamsel

// "Reject", on red: turns the pending post down.
CustomButton {
    id: root
    property AdminPostsCubit cubit
    property int postId: -1
    objectName: "rejectPost"
    text: qsTr("Reject")
    fillColor: Colours.warning
    isLoading: cubit !== null && cubit.processingPostId === postId && !cubit.processingApproval
    onTap: cubit.reject(postId)
}
