import QtQuick
import Tamsel

// Under the body: the edited post's media, or the newly picked picture or video in a rounded
// box a quarter of the screen high with its remove and edit buttons over it.
Item {
    id: root
    property CreatePostCubit cubit
    readonly property bool picked: cubit !== null && cubit.attachment.length > 0

    implicitHeight: picked ? box.height : current.height

    EditPostAttachmentWidget {
        id: current
        width: parent.width
        cubit: root.cubit
    }
    Rectangle {
        id: box
        objectName: "postAttachment"
        visible: root.picked
        width: parent.width
        height: visible ? Math.round(root.Window.height / 4) : 0
        radius: 8
        color: Colours.videoBackdrop
        clip: true
        Image {
            objectName: "postAttachmentImage"
            anchors.fill: parent
            visible: root.picked && !root.cubit.attachmentIsVideo
            source: visible ? root.cubit.attachmentUrl : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        Loader {
            anchors.fill: parent
            active: root.picked && root.cubit.attachmentIsVideo
            sourceComponent: CreatePostVideoAttachmentWidget { source: root.cubit.attachmentUrl }
        }
        Row {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 6
            spacing: 6
            EditPostAttachmentButton { cubit: root.cubit }
            RemovePostAttachmentButton { cubit: root.cubit }
        }
    }
}
