import QtQuick
import Tamsel

// The voice and image buttons, each for members with its right.
Row {
    id: root
    property SinglePostCubit cubit
    spacing: 4
    CommentRecordButton {
        anchors.verticalCenter: parent.verticalCenter
        cubit: root.cubit
        active: root.cubit !== null && root.cubit.canRecord
        visible: active
    }
    CommentBarIcon {
        objectName: "imageButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.cubit !== null && root.cubit.canAttachImage
        icon: "qrc:/assets/icons/comment_image.svg"
        accessibleName: qsTr("Attach an image")
        onTap: root.cubit.pickImage()
    }
}
