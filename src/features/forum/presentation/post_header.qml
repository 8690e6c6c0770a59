import QtQuick
import Tamsel

// The head of a post card: the author's picture, name and how long ago the post was written,
// the pin mark, then the administrator's badge or the author's recovery points, and at the
// end the menu button when `showsMenu`.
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

    Row {
        id: author
        anchors.left: parent.left
        anchors.right: menuButton.visible ? menuButton.left : parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        ForumPostUserImage {
            objectName: "postAuthorPicture"
            anchors.verticalCenter: parent.verticalCenter
            size: root.anonymous ? 30 : 34
            imageUrl: root.picture
            isAnonymous: root.anonymous
            Accessible.role: Accessible.Button
            Accessible.name: root.authorName
            Accessible.onPressAction: root.authorTapped()
            MouseArea { anchors.fill: parent; onClicked: root.authorTapped() }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: author.width - 42 - trailing.width - author.spacing * 2
            Text {
                objectName: "postAuthorName"
                width: parent.width
                text: root.authorName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                font: Theme.font(root.anonymous ? 12 : 14, 600)
                color: Theme.colors.strongText
            }
            Text {
                objectName: "postDate"
                width: parent.width
                text: root.dateText
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                font: Theme.font(11, 400)
                color: Theme.colors.mutedText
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
                sourceComponent: AppSVGImage {
                    objectName: "postPinned"
                    width: 16
                    height: 16
                    source: "qrc:/assets/icons/pinned_post.svg"
                    tint: Theme.primaryColor
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("Pinned")
                }
            }
            Loader {
                active: root.authorIsAdmin
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: Rectangle {
                    objectName: "postAdminBadge"
                    radius: 10
                    width: adminRow.implicitWidth + 12
                    height: 22
                    color: Colours.badgeBackground
                    Row {
                        id: adminRow
                        anchors.centerIn: parent
                        spacing: 4
                        AppSVGImage { width: 12; height: 12; anchors.verticalCenter: parent.verticalCenter; source: "qrc:/assets/icons/shields.svg"; tint: Theme.primaryColor }
                        Text { text: root.adminTitle; textFormat: Text.PlainText; font: Theme.font(11, 600); color: Theme.primaryColor }
                    }
                }
            }
            Row {
                objectName: "postPoints"
                visible: !root.authorIsAdmin
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text { text: root.points; textFormat: Text.PlainText; font: Theme.font(12, 600); color: Colours.verifiedBadge; anchors.verticalCenter: parent.verticalCenter }
                AppSVGImage { width: 14; height: 14; anchors.verticalCenter: parent.verticalCenter; source: "qrc:/assets/icons/fire.svg"; tint: Colours.verifiedBadge }
            }
        }
    }
    MoreIconButton {
        id: menuButton
        objectName: "postMenuButton"
        visible: root.showsMenu
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        accessibleName: qsTr("Post options")
        onTap: root.menuTapped()
    }
}
