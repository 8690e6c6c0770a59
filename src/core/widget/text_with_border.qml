import QtQuick
import Qt5Compat.GraphicalEffects
import Tamsel

// Bold white text with a black outline and a soft black shadow.
Item {
    id: root
    property string text
    property real size: 16
    property color fillColor: Colours.onAccent
    property color outlineColor: Colours.outlinedTextOutline
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    DropShadow {
        anchors.fill: label
        source: label
        verticalOffset: 2
        radius: 1
        samples: 3
        color: Colours.textShadowStrong
    }
    Text {
        id: label
        text: root.text
        textFormat: Text.PlainText
        font: Theme.font(root.size, 700)
        color: root.fillColor
        style: Text.Outline
        styleColor: root.outlineColor
    }
}
