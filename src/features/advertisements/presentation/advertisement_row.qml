import QtQuick
import QtQuick.Controls
import Tamsel

// One advertisement in the list (or, with `header`, the column titles). A tap opens the
// form; the menu's Edit shows only with the right to edit.
Rectangle {
    id: root
    property bool header: false
    property string advertisementId
    property string title
    property string content
    property string processes
    property bool canEdit: false
    signal open()

    implicitHeight: 48
    radius: header ? 0 : 12
    color: header ? "transparent" : Theme.cardColor
    border.color: header ? "transparent" : Colours.outlineOnLight
    Accessible.role: header ? Accessible.NoRole : Accessible.Button
    Accessible.name: advertisementId + " " + title
    Accessible.onPressAction: if (!header) root.open()

    MouseArea {
        anchors.fill: parent
        enabled: !root.header
        onClicked: root.open()
    }
    Row {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 4
        spacing: 8
        Repeater {
            model: [
                { text: root.advertisementId, width: 36 },
                { text: root.title, width: (root.width - 36 - 48 - 16 - 32) / 2 },
                { text: root.content, width: (root.width - 36 - 48 - 16 - 32) / 2 }
            ]
            Text {
                required property var modelData
                width: modelData.width
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.font(root.header ? 12 : 14, root.header ? 700 : 500)
                color: Theme.textTheme.titleLarge.color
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
                objectName: "advertisementMenu"
                visible: !root.header
                anchors.centerIn: parent
                width: 24
                height: 24
                source: "qrc:/assets/icons/more_nav_icon.svg"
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
                PopupAccessibleName { popup: menu; name: qsTr("Advertisement actions") }
                MenuItem {
                    objectName: "editAdvertisement"
                    visible: root.canEdit
                    height: visible ? implicitHeight : 0
                    text: qsTr("Edit")
                    onTriggered: root.open()
                }
            }
        }
    }
}
