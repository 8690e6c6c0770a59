import QtQuick
import Tamsel

// The edited comment's picture: the one picked, else the comment's own.
Item {
    id: root
    property SinglePostCubit cubit
    property bool shown: true
    implicitHeight: shownPicture.visible ? shownPicture.height : 0
    Loader {
        id: shownPicture
        objectName: "editCommentAttachment"
        readonly property string picture: root.cubit ? root.cubit.editedPicture : ""
        active: root.shown && picture.length > 0
        visible: active
        width: parent.width
        sourceComponent: root.cubit !== null && root.cubit.editedPictureIsFile ? pickedPicture : commentPicture
    }
    Component {
        id: pickedPicture
        CachedImage {
            width: root.width
            height: Math.min(width * 0.75, 320)
            localPicture: root.cubit ? root.cubit.editedPicture : ""
            borderRadius: 12
        }
    }
    Component {
        id: commentPicture
        PostMedia { width: root.width; url: root.cubit ? root.cubit.editedPicture : "" }
    }
}
