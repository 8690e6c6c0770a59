import QtQuick
import QtQuick.Controls
import Tamsel

// Edits a comment's text (its attachment stays as it is). The sheet shares the composer's
// draft: opening it puts the comment's text there, a saved edit clears it.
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
        EditCommentAttachmentWidget {
            width: parent.width
            cubit: root.cubit
            shown: root.visible
        }
        EditCommentField {
            width: parent.width
            cubit: root.cubit
        }
        EditCommentButton {
            width: parent.width
            cubit: root.cubit
            onBackTapped: root.close()
        }
    }
}
