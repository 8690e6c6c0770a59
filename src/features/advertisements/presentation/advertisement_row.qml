import QtQuick
import Qt5Compat.GraphicalEffects
import Tamsel

// One advertisement in the list (or, with `header`, the column titles). A tap opens the
// form; the menu's Edit shows only with the right to edit.
Item {
    id: root
    property bool header: false
    property string advertisementId
    property string title
    property string content
    property string processes
    property bool canEdit: false
    signal open()

    implicitHeight: 48
    Accessible.role: header ? Accessible.NoRole : Accessible.Button
    Accessible.name: advertisementId + " " + title
    Accessible.onPressAction: if (!header) root.open()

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
                { text: root.advertisementId, width: 36, weight: 700 },
                { text: root.title, width: (root.width - 36 - 48 - 16 - 32) / 2, weight: 500 },
                { text: root.content, width: (root.width - 36 - 48 - 16 - 32) / 2, weight: 500 }
            ]
            Text {
                required property var modelData
                width: modelData.width
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.font(root.header ? 12 : 14, root.header ? 700 : modelData.weight)
                color: Theme.textTheme.titleLarge.color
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
                objectName: "advertisementMenu"
                visible: !root.header
                anchors.centerIn: parent
                iconSize: 24
                iconColor: Theme.textTheme.titleLarge.color
                accessibleName: qsTr("More: %1").arg(root.title)
                onTap: menu.opened ? menu.close() : menu.open()

                AnchoredMenu {
                    id: menu
                    objectName: "advertisementMenuList"
                    modal: false
                    PopupAccessibleName { popup: menu; name: qsTr("Advertisement actions") }
                    contentItem: Column {
                        CustomMenuButton {
                            objectName: "editAdvertisement"
                            visible: root.canEdit
                            icon: "qrc:/assets/icons/edit_post.svg"
                            label: qsTr("Edit")
                            onTap: { menu.close(); root.open() }
                        }
                    }
                }
            }
        }
    }
}
