import QtQuick
import Tamsel

// The picked image in a small rounded box, with its remove button over the corner.
Item {
    id: root
    property SinglePostCubit cubit
    readonly property bool shown: cubit !== null && !cubit.recording && cubit.pickedFile.length > 0

    objectName: "attachmentPreview"
    visible: shown
    width: 72
    height: shown ? 72 : 0
    CachedImage {
        anchors.fill: parent
        localPicture: root.shown ? root.cubit.pickedPicture : ""
        borderRadius: 8
    }
    ForumIconButton {
        objectName: "removeAttachment"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: -6
        size: 22
        icon: "qrc:/assets/icons/close.svg"
        accessibleName: qsTr("Remove")
        onTap: root.cubit.removeAttachment()
    }
}
