import QtQuick
import Tamsel

// A dashed line: 2 px dashes 3 px apart across its width.
Row {
    id: root
    property color color: Colours.voiceInactive

    spacing: 3
    Repeater {
        model: Math.floor(root.width / 5)
        Rectangle { width: 2; height: 2; color: root.color }
    }
}
