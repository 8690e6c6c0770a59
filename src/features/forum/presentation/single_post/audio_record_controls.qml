import QtQuick
import Tamsel

// Delete, pause or resume, and send, spread across the width.
Item {
    id: root
    property SinglePostCubit cubit
    height: 36
    DeleteRecordButton {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        cubit: root.cubit
    }
    PauseRecordButton {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        cubit: root.cubit
    }
    SendAudioCommentButton {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        cubit: root.cubit
    }
}
