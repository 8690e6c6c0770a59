import QtQuick
import Tamsel

// The delete dialog's "Delete": red, busy while the deletion goes out.
CustomButton {
    id: root
    property ForumCubit cubit: null
    property int postId: 0
    objectName: "deletePostConfirm"
    text: qsTr("Delete")
    fillColor: Colours.destructive
    isLoading: root.cubit !== null && root.cubit.deleting
    onTap: root.cubit.remove(root.postId)
}
