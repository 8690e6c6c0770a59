import QtQuick
import Tamsel

// One entry of the comment menu, drawn as a post menu's row: the icon, the label and an arrow
// that points in the reading direction (a spinner in its place while `busy`).
Item {
    id: root
    property string text
    property url icon
    property bool busy: false
    signal tap()

    width: parent ? parent.width : 300
    height: visible ? 52 : 0
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.tap()

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14
        AppSVGImage {
            objectName: "menuEntryIcon"
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            source: root.icon
            tint: Theme.iconColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            font: Theme.font(15, 500)
            color: Theme.colors.strongText
        }
    }
    DirectionalIcon {
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.busy
        width: 16
        height: 16
        back: false
        tint: Theme.colors.mutedText
    }
    AppSpinner {
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        size: 18
        visible: root.busy
        color: Theme.primaryColor
    }
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
