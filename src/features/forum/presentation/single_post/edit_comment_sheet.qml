import QtQuick
import QtQuick.Controls
import Tamsel

// Edits a comment's text (its attachment stays as it is). The sheet borrows the composer's
// draft; closing it without saving gives the draft back.
Drawer {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Edit") }
    property SinglePostCubit cubit

    function openFor(commentId) {
        cubit.initEditCommentSheet(commentId)
        open()
    }

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: column.implicitHeight + 32
    modal: true
    background: Rectangle { color: Theme.cardColor; radius: 16 }
    onClosed: if (cubit && cubit.editedCommentId >= 0) cubit.cancelEdit()

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12
        Text {
            width: parent.width
            text: qsTr("Edit")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(16, 700)
            color: Theme.textTheme.bodyMedium.color
        }
        Rectangle { width: parent.width; height: 1; color: Theme.dividerColor }
        Row {
            width: parent.width
            spacing: 8
            PostUserImage {
                imageUrl: CurrentUser.picture
                size: 30
            }
            CommentFormField {
                width: parent.width - 38
                cubit: root.cubit
            }
        }
        Row {
            width: parent.width
            spacing: 12
            CustomButton {
                objectName: "editSave"
                width: (parent.width - 12) / 2
                text: qsTr("Edit")
                isLoading: root.cubit !== null && root.cubit.editing
                onTap: root.cubit.saveEdit()
            }
            CustomButton {
                objectName: "editBack"
                width: (parent.width - 12) / 2
                text: qsTr("Back")
                fillColor: Colours.dismissButton
                onTap: root.close()
            }
        }
    }
}
