import QtQuick
import Tamsel

// A comment's or reply's author row, with its menu button at the end.
Item {
    id: root
    property string authorName
    property string picture
    property bool anonymous: false
    property string dateText
    property bool authorIsAdmin: false
    property string adminTitle
    property string points
    property bool isReply: false
    signal authorTapped()
    signal menuTapped()

    objectName: "commentHeader"
    height: Math.max(header.implicitHeight, menuButton.height)
    PostUserWidget {
        id: header
        anchors.left: parent.left
        anchors.right: menuButton.left
        anchors.verticalCenter: parent.verticalCenter
        authorName: root.authorName
        picture: root.picture
        anonymous: root.anonymous
        dateText: root.dateText
        authorIsAdmin: root.authorIsAdmin
        adminTitle: root.adminTitle
        points: root.points
        onAuthorTapped: root.authorTapped()
    }
    CommentMenuButton {
        id: menuButton
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        accessibleName: qsTr("More: %1").arg(root.authorName)
        onTap: root.menuTapped()
    }
}
