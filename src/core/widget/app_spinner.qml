import QtQuick
import Tamsel

// A small iOS-style activity indicator: twelve fading bars turning round.
Item {
    id: root
    property color color: Colours.onAccent
    property real size: 20
    property bool running: true
    implicitWidth: size
    implicitHeight: size

    Repeater {
        model: 12
        Rectangle {
            required property int index
            x: root.width / 2 - width / 2
            y: 0
            width: Math.max(2, root.size / 10)
            height: root.size * 0.28
            radius: width / 2
            color: root.color
            opacity: 0.25 + 0.75 * ((index + 12 - ticker.step) % 12) / 11
            transform: Rotation { origin.x: width / 2; origin.y: root.size / 2; angle: index * 30 }
        }
    }
    PlaybackGate {
        id: gate
        objectName: "playbackGate"
        target: root
        enabled: root.running
    }
    Timer {
        id: ticker
        property int step: 0
        interval: 80
        repeat: true
        running: gate.running
        onTriggered: step = (step + 1) % 12
    }
}
