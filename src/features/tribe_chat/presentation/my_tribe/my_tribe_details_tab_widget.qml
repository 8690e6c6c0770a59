import QtQuick
import Tamsel

// One of the own-tribe sheet's two tabs: its label over a bottom line, teal when chosen.
Item {
    id: root
    property string label
    property bool selected: false
    signal tapped()

    height: 40
    Accessible.role: Accessible.PageTab
    Accessible.name: label
    Accessible.onPressAction: root.tapped()
    Text {
        anchors.centerIn: parent
        text: root.label
        textFormat: Text.PlainText
        font: Theme.font(15, 700)
        color: Colours.onAccent
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        color: root.selected ? Colours.brandAccent : Colours.onAccent
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
