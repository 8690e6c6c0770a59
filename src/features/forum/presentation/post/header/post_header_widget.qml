import QtQuick
import Tamsel

// The head of a post card: the author part (PostUserWidget), taking the free width, and at
// the end the menu button (PostActionsButton) when `showsMenu`.
Item {
    id: root
    property string authorName
    property string picture
    property bool anonymous: false
    property string dateText
    property bool pinned: false
    property bool authorIsAdmin: false
    property string adminTitle
    property string points
    property bool showsMenu: true

    signal authorTapped()
    signal menuTapped()

    implicitHeight: 40
    width: parent ? parent.width : 300

    PostUserWidget {
        anchors.left: parent.left
        anchors.right: menuButton.visible ? menuButton.left : parent.right
        anchors.verticalCenter: parent.verticalCenter
        authorName: root.authorName
        picture: root.picture
        anonymous: root.anonymous
        dateText: root.dateText
        pinned: root.pinned
        authorIsAdmin: root.authorIsAdmin
        adminTitle: root.adminTitle
        points: root.points
        onAuthorTapped: root.authorTapped()
    }
    PostActionsButton {
        id: menuButton
        visible: root.showsMenu
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        onTap: root.menuTapped()
    }
}
