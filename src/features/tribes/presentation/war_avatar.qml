import QtQuick
import Tamsel

// A sample member's round picture: the first letter of the name on a teal disc.
Rectangle {
    id: root
    property string name
    width: 56
    height: 56
    radius: width / 2
    color: Colours.tribeAccent
    border.color: Colours.warAvatarBorder
    border.width: 2
    Text {
        anchors.centerIn: parent
        text: root.name.length > 0 ? root.name.charAt(0) : ""
        font: Theme.font(root.width * 0.4, 800)
        color: Colours.onAccent
    }
}
