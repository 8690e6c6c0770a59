import QtQuick
import Tamsel

// A comment's heart and the number of its likes; a tap likes or unlikes it.
Item {
    id: root
    property SinglePostCubit cubit
    property int commentId: -1
    property int likesCount: 0
    property bool liked: false

    objectName: "commentLike"
    width: likeRow.implicitWidth
    height: likeRow.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: (root.liked ? qsTr("Unlike") : qsTr("Like")) + " " + root.likesCount
    Accessible.onPressAction: root.cubit.toggleLike(root.commentId)
    Row {
        id: likeRow
        spacing: 4
        AppSVGImage {
            objectName: "commentHeart"
            width: 18
            height: 18
            source: root.liked ? "qrc:/assets/icons/heart_fill.svg" : "qrc:/assets/icons/heart_line.svg"
            tint: root.liked ? Colours.likedComment : Colours.commentLikeOutline
        }
        Text {
            objectName: "commentLikes"
            text: root.likesCount
            textFormat: Text.PlainText
            font: Theme.font(12, 400)
            color: Theme.textTheme.bodyMedium.color
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.cubit.toggleLike(root.commentId) }
}
