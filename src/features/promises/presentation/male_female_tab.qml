import QtQuick
import Tamsel

// One half of the gender tabs: its icon and label, teal on light cyan when selected, grey on
// nothing otherwise.
Rectangle {
    id: root
    property string label
    property url icon
    property bool selected: false
    property string iconName
    signal tap()

    radius: 10
    color: selected ? Colours.promiseHeaderBackground : "transparent"
    Accessible.role: Accessible.PageTab
    Accessible.name: label
    Row {
        anchors.centerIn: parent
        spacing: 6
        AppSVGImage {
            objectName: root.iconName
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            source: root.icon
            tint: root.selected ? Colours.brandAccentStrong : Colours.unselectedTab
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textFormat: Text.PlainText
            font: Theme.font(14, 700)
            color: root.selected ? Colours.brandAccentStrong : Colours.unselectedTab
        }
    }
    Accessible.onPressAction: root.tap()
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
