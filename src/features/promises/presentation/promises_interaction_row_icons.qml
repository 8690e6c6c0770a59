import QtQuick
import Tamsel

// Like, share and save, and at the far end when the promise was written.
Item {
    id: root
    property bool liked: false
    property int likesCount: 0
    property bool bookmarked: false
    property string createdAt
    signal likeClicked()
    signal shareClicked()
    signal bookmarkClicked()

    height: 28
    Row {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16
        PromiseLikeButton {
            liked: root.liked
            likesCount: root.likesCount
            onTap: root.likeClicked()
        }
        PromiseShareButton { onTap: root.shareClicked() }
        BookMarkIconButton {
            bookmarked: root.bookmarked
            onTap: root.bookmarkClicked()
        }
    }
    PromisingDate {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.createdAt
    }
}
