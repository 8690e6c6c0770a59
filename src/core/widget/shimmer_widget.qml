import QtQuick
import Tamsel

// A loading placeholder shimmering between the theme's shimmer colours.
Rectangle {
    id: root
    property color baseColor: Theme.colors.shimmerBase
    property color highlightColor: Theme.colors.shimmerHighlight
    property bool circle: false

    radius: circle ? Math.min(width, height) / 2 : 8
    color: baseColor

    PlaybackGate {
        id: gate
        objectName: "playbackGate"
        target: root
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.highlightColor
        SequentialAnimation on opacity {
            loops: Animation.Infinite
            running: gate.running
            NumberAnimation { from: 0; to: 1; duration: 700; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 1; to: 0; duration: 700; easing.type: Easing.InOutQuad }
        }
    }
}
