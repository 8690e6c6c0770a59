import QtQuick
import QtQuick.Controls
import Tamsel

// Asks before a comment is deleted; stays open on a failure.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: root.question }
    property SinglePostCubit cubit
    property int commentId: -1
    property bool mine: false
    readonly property string question: mine ? qsTr("Do you want to delete your comment?")
                                            : qsTr("Do you want to delete this comment?")

    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 320, 360)
    modal: true
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    Column {
        width: parent.width
        spacing: 16
        AppSVGImage {
            objectName: "deleteCommentIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 44
            height: 44
            source: "qrc:/assets/icons/delete_post.svg"
            tint: Colours.warning
        }
        Text {
            objectName: "deleteQuestion"
            width: parent.width
            text: root.question
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(15, 600)
            color: Theme.textTheme.bodyMedium.color
        }
        Row {
            width: parent.width
            spacing: 12
            CustomButton {
                objectName: "deleteBack"
                width: (parent.width - 12) / 2
                text: qsTr("Back")
                fillColor: Colours.dismissButton
                onTap: root.close()
            }
            CustomButton {
                objectName: "deleteConfirm"
                width: (parent.width - 12) / 2
                text: qsTr("Delete")
                fillColor: Colours.warning
                isLoading: root.cubit !== null && root.cubit.deleting
                onTap: root.cubit.removeComment(root.commentId)
            }
        }
    }
}
