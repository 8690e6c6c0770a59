import QtQuick
import Tamsel

// Who wrote a post: the author's picture (a tap opens the author's page), the name with how
// long ago the post was written under it, taking the free width; then the pin mark for a
// pinned post; then the administrator's badge, or else the author's recovery points.
Row {
    id: root
    property string authorName
    property string picture
    property bool anonymous: false
    property string dateText
    property bool pinned: false
    property bool authorIsAdmin: false
    property string adminTitle
    property string points

    signal authorTapped()

    spacing: 8

    ForumPostUserImage {
        id: image
        objectName: "postAuthorPicture"
        anchors.verticalCenter: parent.verticalCenter
        size: ScreenUtil.w(root.anonymous ? 30 : 34)
        imageUrl: root.picture
        isAnonymous: root.anonymous
        Accessible.role: Accessible.Button
        Accessible.name: root.authorName
        Accessible.onPressAction: root.authorTapped()
        MouseArea { anchors.fill: parent; onClicked: root.authorTapped() }
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, root.width - image.width - trailing.width - root.spacing * 2)
        PostUserNameWidget {
            width: parent.width
            name: root.authorName
            anonymous: root.anonymous
        }
        PostDateText {
            width: parent.width
            text: root.dateText
        }
    }
    Row {
        id: trailing
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        // The pin and the badge, made only for a post that shows them.
        Loader {
            active: root.pinned
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: PinnedPostImage {}
        }
        Loader {
            active: root.authorIsAdmin
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: PostAdminBadge { title: root.adminTitle }
        }
        PostTrackerPointsWidget {
            visible: !root.authorIsAdmin
            anchors.verticalCenter: parent.verticalCenter
            points: root.points
        }
    }
}
