import QtQuick
import Tamsel

// An entry of a post's menu (PostActionsMenuSheet): its icon, its label and an arrow that
// points in the reading direction. `action` names the entry; it shows only when the sheet's
// menu holds that entry (the feed holder says which the member may use, and their labels).
Item {
    id: root
    required property var sheet
    property string action
    readonly property var entry: sheet ? sheet.entryOf(action) : null
    signal tap()

    objectName: "postMenu_" + action
    visible: entry !== null
    width: parent ? parent.width : 360
    height: visible ? 52 : 0
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: root.tap()
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14
        AppSVGImage {
            width: 22
            height: 22
            anchors.verticalCenter: parent.verticalCenter
            source: root.entry ? root.entry.icon : ""
            tint: Theme.iconColor
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: root.entry ? root.entry.label : ""
            textFormat: Text.PlainText
            font: Theme.font(15, 500)
            color: Theme.colors.strongText
        }
    }
    DirectionalIcon {
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        back: false
        tint: Theme.colors.mutedText
    }
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
