import QtQuick
import Tamsel

// Drops the picked picture or video.
ForumIconButton {
    property CreatePostCubit cubit
    objectName: "removeAttachment"
    size: 28
    icon: "qrc:/assets/icons/close.svg"
    iconTint: Colours.errorText
    accessibleName: qsTr("Remove")
    onTap: cubit.removeAttachment()
}
