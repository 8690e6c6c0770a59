import QtQuick
import Tamsel

// A list placeholder: four shimmering rows, 10 apart.
Column {
    id: root
    property real rowHeight: 72
    width: parent ? parent.width : 320
    spacing: 10
    Repeater {
        model: 4
        ShimmerWidget { width: root.width; height: root.rowHeight }
    }
}
