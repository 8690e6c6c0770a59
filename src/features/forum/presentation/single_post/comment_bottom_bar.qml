import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Tamsel

// The bar under the thread: nothing while the post loads, a notice where the user may not
// comment, else the composer: the picked image, the "Replying to" line and the input row, or
// the recorder while a voice comment is recorded. A full-width box with a soft shadow.
Item {
    id: root
    property SinglePostCubit cubit
    readonly property int mode: cubit !== null ? cubit.composer : SinglePostCubit.Hidden
    readonly property bool open: mode === SinglePostCubit.Open

    width: parent ? parent.width : 360
    implicitHeight: mode === SinglePostCubit.Hidden ? 0 : box.height
    visible: mode !== SinglePostCubit.Hidden

    DropShadow {
        anchors.fill: box
        source: box
        verticalOffset: 2
        radius: 6
        samples: 13
        color: Colours.commentBarShadow
    }
    Rectangle {
        id: box
        width: parent.width
        height: content.implicitHeight + 16
        color: Theme.cardColor
    }

    Column {
        id: content
        x: 8
        y: 8
        width: parent.width - 16
        spacing: 8

        OnlyAdminsCommentText {
            visible: root.mode === SinglePostCubit.OnlyAdmins
            width: parent.width
        }
        DisabledCommentsText {
            visible: root.mode === SinglePostCubit.Disabled
            width: parent.width
        }
        CommentAttachmentPreviewWidget {
            visible: root.open && shown
            cubit: root.cubit
        }
        CommentReplyToWidget {
            visible: root.open && shown
            width: parent.width
            cubit: root.cubit
        }
        CommentInputWidget {
            visible: root.open
            width: parent.width
            cubit: root.cubit
        }
    }
}
