import QtQuick
import Tamsel

// A task's done mark: an empty ring, filled with a tick once the task is done.
Rectangle {
    id: root
    property bool isCompleted: false
    width: 24
    height: 24
    radius: 12
    color: root.isCompleted ? Theme.primaryColor : "transparent"
    border.width: 2
    border.color: root.isCompleted ? Theme.primaryColor : Colours.challengeDoneBorder
    Text {
        anchors.centerIn: parent
        visible: root.isCompleted
        text: "✓"
        font: Theme.font(13, 700)
        color: Colours.onAccent
    }
}
