import QtQuick
import Tamsel

// Picks a picture or a video for the post.
ForumIconButton {
    property CreatePostCubit cubit
    objectName: "attachButton"
    size: 32
    icon: "qrc:/assets/icons/image.svg"
    accessibleName: qsTr("Attach a picture or a video")
    onTap: cubit.pickAttachment()
}
