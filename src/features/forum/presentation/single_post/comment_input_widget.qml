import QtQuick
import Tamsel

// The input row (the anonymous switch, the field, the voice and image buttons, send), or the
// recorder while a voice comment is recorded.
Item {
    id: root
    property SinglePostCubit cubit
    readonly property bool recording: cubit !== null && cubit.recording

    implicitHeight: recording ? recorder.implicitHeight : input.implicitHeight

    Row {
        id: input
        objectName: "commentInput"
        visible: !root.recording
        width: parent.width
        spacing: 6
        CommentAnonymousSwitch {
            id: anonymousSwitch
            anchors.verticalCenter: parent.verticalCenter
            cubit: root.cubit
        }
        CommentFormField {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - anonymousSwitch.width - buttons.width - 2 * parent.spacing
            cubit: root.cubit
        }
        Row {
            id: buttons
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            CommentAttachmentButtons {
                anchors.verticalCenter: parent.verticalCenter
                cubit: root.cubit
            }
            AddCommentButton { cubit: root.cubit }
        }
    }
    AudioRecordWidget {
        id: recorder
        visible: root.recording
        width: parent.width
        cubit: root.cubit
    }
}
