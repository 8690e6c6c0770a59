import QtQuick
import Tamsel

// A list's placeholder while it loads: four shimmering rows, 10 apart, that do not scroll. A
// horizontal one (a strip of cards) lays four cards of `itemWidth` side by side.
Item {
    id: root
    property int orientation: ListView.Vertical
    // A row's height (a card's height across).
    property real itemHeight: 72
    property real itemWidth: 92
    property real radius: 8
    readonly property bool across: orientation === ListView.Horizontal

    implicitWidth: across ? 4 * itemWidth + 3 * grid.spacing : 320
    implicitHeight: across ? itemHeight : 4 * itemHeight + 3 * grid.spacing
    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Loading")

    Grid {
        id: grid
        objectName: "shimmerRows"
        columns: root.across ? 4 : 1
        spacing: root.across ? ScreenUtil.w(10) : ScreenUtil.h(10)
        Repeater {
            model: 4
            ShimmerWidget {
                width: root.across ? root.itemWidth : root.width
                height: root.itemHeight
                radius: root.radius
            }
        }
    }
}
