import QtQuick
import Tamsel

// The record icon, which gives way to a second send button once there is text or a picture.
Loader {
    id: root
    property SinglePostCubit cubit
    objectName: "recordSlot"
    sourceComponent: cubit !== null && cubit.canSend ? secondSend : recordButton
    Component {
        id: recordButton
        CommentBarIcon {
            objectName: "recordButton"
            icon: "qrc:/assets/icons/record.svg"
            accessibleName: qsTr("Record a voice comment")
            onTap: root.cubit.startRecording()
        }
    }
    Component {
        id: secondSend
        AddCommentButton { objectName: "recordSlotSend"; cubit: root.cubit }
    }
}
