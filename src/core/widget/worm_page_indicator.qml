import QtQuick
import Tamsel

// A page indicator of the "worm" kind: thin outlined dots, and a bar that stretches from the
// page left toward the page shown and then draws its tail after it.
Item {
    id: root
    property int count: 0
    property int currentIndex: 0
    property real dotSize: 8
    property real spacing: 8
    property color dotColor: Theme.hintColor
    property color activeColor: Theme.primaryColor

    readonly property real step: dotSize + spacing
    // The two ends of the worm, in dot positions: the head moves first, the tail follows.
    property real head: currentIndex
    property real tail: currentIndex
    Behavior on head { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
    Behavior on tail { NumberAnimation { duration: 300; easing.type: Easing.InOutCubic } }

    implicitWidth: count > 0 ? count * dotSize + (count - 1) * spacing : 0
    implicitHeight: dotSize
    width: implicitWidth
    height: implicitHeight

    // The first page's dot is on the left, as the pages are.
    Repeater {
        model: root.count
        Rectangle {
            required property int index
            x: index * root.step
            width: root.dotSize
            height: root.dotSize
            radius: root.dotSize / 2
            color: "transparent"
            border.width: 1
            border.color: root.dotColor
        }
    }
    Rectangle {
        objectName: "worm"
        visible: root.count > 0
        x: Math.min(root.head, root.tail) * root.step
        width: Math.abs(root.head - root.tail) * root.step + root.dotSize
        height: root.dotSize
        radius: root.dotSize / 2
        color: root.activeColor
    }
}
