import QtQuick
import Qt5Compat.GraphicalEffects
import Tamsel

// One announcement in the lists (or, with `header`, the column titles): its id, title,
// creation time and the menu of what the administrator may do with it.
Item {
    id: root
    property bool header: false
    property string notificationId
    property string title
    property string time
    property string processes
    readonly property bool canEdit: CurrentUser.signedIn && CurrentUser.can("announcement", "edit")
    readonly property bool canSend: CurrentUser.signedIn && CurrentUser.can("announcement", "send")
    signal edit()
    signal send()

    implicitHeight: 48

    DropShadow {
        objectName: "cardShadow"
        visible: !root.header
        anchors.fill: box
        source: box
        radius: 3
        samples: 7
        color: Colours.lightCardShadow
    }
    Rectangle {
        id: box
        anchors.fill: parent
        radius: root.header ? 0 : 12
        color: root.header ? "transparent" : Theme.cardColor
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 4
        spacing: 8
        Text {
            width: 36
            anchors.verticalCenter: parent.verticalCenter
            text: root.notificationId
            textFormat: Text.PlainText
            font: Theme.font(root.header ? 12 : ScreenUtil.sp(14), 700)
            color: Theme.textTheme.titleLarge.color
        }
        Text {
            width: parent.width - 36 - 110 - 48 - 3 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: Theme.font(root.header ? 12 : ScreenUtil.sp(14), 700)
            color: Theme.textTheme.titleLarge.color
        }
        Item {
            width: 110
            height: parent.height
            Text {
                visible: root.header
                anchors.verticalCenter: parent.verticalCenter
                text: root.time
                textFormat: Text.PlainText
                font: Theme.font(12, 700)
                color: Theme.textTheme.titleLarge.color
            }
            NotificationTime {
                objectName: "announcementTime"
                visible: !root.header
                width: parent.width
                clip: true
                anchors.verticalCenter: parent.verticalCenter
                text: root.time
            }
        }
        Item {
            width: 48
            height: parent.height
            Text {
                visible: root.header
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.processes
                textFormat: Text.PlainText
                font: Theme.font(12, 700)
                color: Theme.textTheme.titleLarge.color
            }
            MoreIconButton {
                id: more
                objectName: "announcementMenu"
                visible: !root.header
                anchors.centerIn: parent
                iconSize: 24
                source: "qrc:/assets/icons/more_options.svg"
                iconColor: Theme.textTheme.titleLarge.color
                accessibleName: qsTr("More: %1").arg(root.title)
                onTap: menu.opened ? menu.close() : menu.open()

                AnchoredMenu {
                    id: menu
                    objectName: "announcementMenuList"
                    modal: false
                    PopupAccessibleName { popup: menu; name: qsTr("Announcement actions") }
                    contentItem: Column {
                        spacing: 4
                        CustomMenuButton {
                            objectName: "editAnnouncement"
                            visible: root.canEdit
                            icon: "qrc:/assets/icons/edit_post.svg"
                            label: qsTr("Edit")
                            onTap: { menu.close(); root.edit() }
                        }
                        CustomMenuButton {
                            objectName: "sendAnnouncement"
                            visible: root.canSend
                            icon: "qrc:/assets/icons/send_notification.svg"
                            label: qsTr("Send")
                            onTap: { menu.close(); root.send() }
                        }
                    }
                }
            }
        }
    }
}
