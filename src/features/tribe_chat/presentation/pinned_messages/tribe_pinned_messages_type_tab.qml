import QtQuick
import Tamsel

// One pin type's tab: a rounded outlined label, filled while its type is chosen.
Rectangle {
    id: tab
    property string name
    property bool selected: false
    signal tapped()

    width: tabText.implicitWidth + 28
    height: 36
    radius: 18
    color: selected ? Theme.primaryColor : "transparent"
    border.width: 1.5
    border.color: Theme.primaryColor
    Accessible.role: Accessible.Button
    Accessible.name: tabText.text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: tab.tapped()
    Text {
        id: tabText
        anchors.centerIn: parent
        text: tab.name
        textFormat: Text.PlainText
        font: Theme.font(14, 700)
        color: tab.selected ? Colours.onAccent : Colours.pinTab
    }
    MouseArea { anchors.fill: parent; onClicked: tab.tapped() }
}
