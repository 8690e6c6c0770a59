import QtQuick
import QtQuick.Controls
import Tamsel

// One entry of the settings page: a card with an icon, a label and either a forward arrow
// or a switch.
Rectangle {
    id: root
    property string label
    property url icon
    property bool isSwitch: false
    property bool checked: false
    signal tap()
    signal toggled(bool on)

    implicitHeight: ScreenUtil.h(56)
    radius: 12
    color: Theme.colorScheme.onSecondary
    border.width: 1
    border.color: Colours.cardBorder
    // An arrow entry is a button; a switch entry leaves the screen reader to its switch.
    Accessible.role: root.isSwitch ? Accessible.Grouping : Accessible.Button
    Accessible.name: root.label
    Accessible.onPressAction: if (!root.isSwitch) root.tap()

    MouseArea {
        anchors.fill: parent
        enabled: !root.isSwitch
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tap()
    }
    Row {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 12; rightMargin: 12 }
        spacing: 12
        AppSVGImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: root.icon
            tint: Theme.primaryColor
        }
        Text {
            objectName: "settingsEntryLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 24 - trailing.width - 24
            text: root.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.font(14, 700)
            color: Colours.text
        }
        Item {
            id: trailing
            anchors.verticalCenter: parent.verticalCenter
            width: root.isSwitch ? toggle.implicitWidth : 12
            height: 24
            DirectionalIcon {
                objectName: "settingsEntryChevron"
                anchors.centerIn: parent
                visible: !root.isSwitch
                tint: Colours.text
            }
            Switch {
                id: toggle
                objectName: "settingsEntrySwitch"
                Accessible.name: root.label
                anchors.centerIn: parent
                visible: root.isSwitch
                checked: root.checked
                onToggled: root.toggled(checked)
            }
        }
    }
}
