import QtQuick
import Tamsel

// Centred white text (size 22, weight 700) over a #34797D outline about 3 pixels wide:
// the outline is the same text drawn around the glyphs, the fill goes on top.
Item {
    id: root
    property string text
    readonly property real stroke: 1.5 // half the outline's width on each side

    implicitHeight: fill.implicitHeight
    // Read once: the outline's copies are drawing, not text.
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    Repeater {
        model: 8
        Text {
            required property int index
            x: root.stroke * Math.cos(index * Math.PI / 4)
            y: root.stroke * Math.sin(index * Math.PI / 4)
            width: root.width
            text: root.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: fill.font
            color: Colours.outlinedTitle
            style: Text.Outline
            styleColor: Colours.outlinedTitle
        }
    }
    Text {
        id: fill
        width: root.width
        text: root.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font: Theme.font(ScreenUtil.sp(22), 700)
        color: Colours.onAccent
    }
}
