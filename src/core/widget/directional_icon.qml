import QtQuick
import Tamsel

// An arrow that follows the reading direction: with `back` the back arrow, pointing to the
// leading edge (left in English, right in Arabic); otherwise `forwardSource` (a chevron unless
// given) pointing to the trailing edge. The direction is the layout's own (the root window
// mirrors it in Arabic).
AppSVGImage {
    id: root
    property bool back: false
    property url forwardSource: "qrc:/assets/icons/chevron_forward.svg"
    readonly property bool rightToLeft: LayoutMirroring.enabled
    // Whether the drawn arrow points to the right.
    readonly property bool pointsRight: back === rightToLeft

    width: 12
    height: 12
    source: back ? "qrc:/assets/icons/back_arrow.svg" : forwardSource
    transform: Scale { origin.x: root.width / 2; xScale: root.rightToLeft ? -1 : 1 }
}
