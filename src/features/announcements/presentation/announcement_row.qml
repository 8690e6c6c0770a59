import QtQuick
import QtQuick.Controls
import Tamsel

// One announcement in the lists (or, with `header`, the column titles): its id, title,
// creation time and the menu of what the administrator may do with it.
Rectangle {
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
    radius: header ? 0 : 12
    color: header ? "transparent" : Theme.cardColor
    border.color: header ? "transparent" : Colours.outlineOnLight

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
            font: Theme.font(root.header ? 12 : 14, 700)
            color: Theme.textTheme.titleLarge.color
        }
        Text {
            width: parent.width - 36 - 110 - 48 - 3 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: Theme.font(root.header ? 12 : 14, 700)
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
            Text {
                objectName: "announcementTime"
                visible: !root.header
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                text: "\u25F7 " + root.time
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.font(11, 400)
                color: Theme.hintColor
            }
        }
        Item {
            width: 48
            height: parent.height
            Text {
                visible: root.header
                anchors.verticalCenter: parent.verticalCenter
                text: root.processes
                textFormat: Text.PlainText
                font: Theme.font(12, 700)
                color: Theme.textTheme.titleLarge.color
            }
            AppSVGImage {
                objectName: "announcementMenu"
                visible: !root.header
                anchors.centerIn: parent
                width: 24
                height: 24
                source: "qrc:/assets/icons/more_options.svg"
                tint: Theme.textTheme.titleLarge.color
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("More: %1").arg(root.title)
                Accessible.onPressAction: menu.open()
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -8
                    onClicked: menu.open()
                }
            }
            Menu {
                id: menu
                PopupAccessibleName { popup: menu; name: qsTr("Announcement actions") }
                objectName: "announcementMenuList"
                MenuItem {
                    objectName: "editAnnouncement"
                    visible: root.canEdit
                    height: visible ? implicitHeight : 0
                    text: qsTr("Edit")
                    icon.source: "qrc:/assets/icons/edit_post.svg"
                    onTriggered: root.edit()
                }
                MenuItem {
                    objectName: "sendAnnouncement"
                    visible: root.canSend
                    height: visible ? implicitHeight : 0
                    text: qsTr("Send")
                    icon.source: "qrc:/assets/icons/send_notification.svg"
                    onTriggered: root.send()
                }
            }
        }
    }
}
