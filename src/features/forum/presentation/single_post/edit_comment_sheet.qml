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
        // The picture: the one picked, else the comment's own.
        Loader {
            objectName: "editCommentAttachment"
            readonly property string picture: root.cubit ? root.cubit.editedPicture : ""
            active: root.visible && picture.length > 0
            visible: active
            width: parent.width
            sourceComponent: root.cubit !== null && root.cubit.editedPictureIsFile ? pickedPicture : commentPicture
        }
        Component {
            id: pickedPicture
            CachedImage {
                width: column.width
                height: Math.min(width * 0.75, 320)
                localPicture: root.cubit ? root.cubit.editedPicture : ""
                borderRadius: 12
            }
        }
        Component {
            id: commentPicture
            PostMedia { width: column.width; url: root.cubit ? root.cubit.editedPicture : "" }
        }
        Row {
            width: parent.width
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
        Row {
            width: parent.width
            spacing: 12
            CustomButton {
                objectName: "editSave"
                width: (parent.width - 12) / 2
                text: qsTr("Edit")
                isLoading: root.cubit !== null && root.cubit.editing
                onTap: {
                    Qt.inputMethod.hide()
                    root.cubit.saveEdit()
                }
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
