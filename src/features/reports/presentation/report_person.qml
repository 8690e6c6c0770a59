import QtQuick
import QtQuick.Controls
import Tamsel

// A person on a report card: picture, name, the report's date (owner only), the role chip and
// (owner only) the menu with the two bans.
Item {
    id: root
    property string name
    property string picture
    property string date
    property string role
    property color roleColor: Colours.warning
    property color roleBackground: Colours.reportedRoleBackground
    property bool showMenu: false
    signal permanentBan()
    signal partialBan()

    implicitHeight: Math.max(image.height, info.implicitHeight)

    PostUserImage {
        id: image
        anchors.left: parent.left
        imageUrl: root.picture
    }
    Column {
        id: info
        anchors.left: image.right
        anchors.leftMargin: 8
        anchors.right: menuButton.left
        spacing: 4
        Row {
            width: parent.width
            spacing: 8
            Text {
                width: parent.width - (dateText.visible ? dateText.implicitWidth + 8 : 0)
                text: root.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.font(14, 600)
                color: Theme.textTheme.titleLarge.color
            }
            Text {
                id: dateText
                visible: root.date.length > 0
                text: root.date
                textFormat: Text.PlainText
                font: Theme.font(11, 400)
                color: Theme.hintColor
            }
        }
        Rectangle {
            objectName: "roleChip"
            anchors.left: parent.left
            width: roleText.implicitWidth + 16
            height: roleText.implicitHeight + 6
            radius: 8
            color: root.roleBackground
            Text {
                id: roleText
                anchors.centerIn: parent
                text: root.role
                textFormat: Text.PlainText
                font: Theme.font(10, 600)
                color: root.roleColor
            }
        }
    }
    MoreIconButton {
        id: menuButton
        objectName: "banMenuButton"
        visible: root.showMenu
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        size: root.showMenu ? 32 : 0
        iconSize: 24
        iconColor: Theme.textTheme.titleLarge.color
        accessibleName: qsTr("More: %1").arg(root.name)
        onTap: menu.opened ? menu.close() : menu.open()
        AnchoredMenu {
            id: menu
            objectName: "banMenu"
            padding: 16
            background: Rectangle { radius: 16; color: Theme.cardColor }
            PopupAccessibleName { popup: menu; name: qsTr("Ban") }
            contentItem: Column {
                spacing: 8
                AnchorMenuButton {
                    objectName: "permanentBanItem"
                    icon: "qrc:/assets/icons/ban.svg"
                    label: qsTr("Permanent Ban")
                    onTap: { menu.close(); root.permanentBan() }
                }
                AnchorMenuButton {
                    objectName: "partialBanItem"
                    icon: "qrc:/assets/icons/partial_ban.svg"
                    label: qsTr("Partial Ban")
                    onTap: { menu.close(); root.partialBan() }
                }
            }
        }
    }
}
