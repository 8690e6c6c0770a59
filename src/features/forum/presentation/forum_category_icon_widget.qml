import QtQuick
import Tamsel

// A category's icon, tinted with `color`: the asset of a fixed tab ("All") or the SVG picture
// at a real category's address (the tab lists give either as `source`).
AppSVGImage {
    id: root
    property color color
    width: 16
    height: 16
    tint: root.color
}
