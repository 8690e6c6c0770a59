import QtQuick
import QtQuick.Controls
import Tamsel

// A page tab of a TabBar in the application font. The caption keeps its case as written:
// the Material style would upper-case every tab's text ("FAQS", "TALK TO US").
TabButton {
    id: root

    property real fontSize: 14
    property int fontWeight: 500

    font: {
        const f = Theme.font(root.fontSize, root.fontWeight)
        f.capitalization = Font.MixedCase
        return f
    }
    // Named here: a control names itself after its text only when a screen reader already
    // ran while it was made.
    Accessible.name: text
}
