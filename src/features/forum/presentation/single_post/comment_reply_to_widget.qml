import QtQuick
import Tamsel

// "Replying to" and the answered name, with the cancel icon at the far end.
Item {
    id: root
    property SinglePostCubit cubit
    readonly property bool shown: cubit !== null && cubit.replyTargetId >= 0

    objectName: "replyTo"
    visible: shown
    height: shown ? Math.max(replyLabel.implicitHeight, cancelReply.height) : 0
    Row {
        anchors.left: parent.left
        anchors.right: cancelReply.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Text {
            id: replyLabel
            text: qsTr("Replying to")
            textFormat: Text.PlainText
            font: Theme.font(12, 400)
            color: Colours.text
        }
        Text {
            objectName: "replyToName"
            width: parent.width - replyLabel.implicitWidth - parent.spacing
            text: root.cubit ? root.cubit.replyTargetName : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.font(12, 700)
            color: Colours.text
        }
    }
    CommentBarIcon {
        id: cancelReply
        objectName: "cancelReply"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 24
        implicitHeight: 24
        icon: "qrc:/assets/icons/close.svg"
        tint: Theme.iconColor
        accessibleName: qsTr("Cancel reply")
        onTap: root.cubit.unselectComment()
    }
}
