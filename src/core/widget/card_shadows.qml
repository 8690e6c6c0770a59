import QtQuick
import Qt5Compat.GraphicalEffects
import Tamsel

// The kit's pair of soft card shadows under `source`: one a little down and after it, one a
// little up and before it. Put it before the card, filling it.
Item {
    id: root
    property Item source
    property color color: Theme.cardShadowColor
    property real offset: 0.1
    property real blur: 3

    DropShadow {
        anchors.fill: parent
        source: root.source
        horizontalOffset: root.offset
        verticalOffset: root.offset
        radius: root.blur
        samples: Math.ceil(root.blur) * 2 + 1
        color: root.color
    }
    DropShadow {
        anchors.fill: parent
        source: root.source
        horizontalOffset: -root.offset
        verticalOffset: -root.offset
        radius: root.blur
        samples: Math.ceil(root.blur) * 2 + 1
        color: root.color
    }
}
