import QtQuick
import Tamsel

// Picks another picture or video in place of the attachment.
ForumIconButton {
    property CreatePostCubit cubit
    objectName: "editNewAttachment"
    size: 28
    icon: "qrc:/assets/icons/edit_outlined.svg"
    accessibleName: qsTr("Change the attachment")
    onTap: cubit.pickAttachment()
}
