import QtQuick
import Tamsel

// The edited post's media, with the edit button over its top corner.
Item {
    id: root
    property CreatePostCubit cubit
    readonly property bool shown: cubit !== null && cubit.attachment.length === 0 && cubit.currentAttachment.length > 0
    objectName: "editPostAttachment"
    visible: shown
    height: shown ? currentMedia.implicitHeight : 0
    PostMedia {
        id: currentMedia
        width: parent.width
        url: root.shown ? root.cubit.currentAttachment : ""
        isVideo: root.shown && root.cubit.currentAttachmentIsVideo
    }
    EditPostAttachmentButton {
        objectName: "editAttachment"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 6
        cubit: root.cubit
    }
}
