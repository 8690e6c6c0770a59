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
    clip: true

    SequentialAnimation on color {
        loops: Animation.Infinite
        running: root.visible
        ColorAnimation { to: root.highlightColor; duration: 700; easing.type: Easing.InOutQuad }
        ColorAnimation { to: root.baseColor; duration: 700; easing.type: Easing.InOutQuad }
    }
}
