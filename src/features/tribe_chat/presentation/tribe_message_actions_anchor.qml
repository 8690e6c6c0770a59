import QtQuick
import QtQuick.Controls
import Tamsel

// A chat message's options menu, anchored to its bubble without an offset: it opens under the
// bubble at its start (above it when the window has no room below), wholly inside the window.
// Modal without a dim: while it is open, a tap outside closes it and reaches nothing under it.
Menu {
    id: root
    // The bubble the menu belongs to.
    property Item anchorItem: parent
    readonly property real windowMargin: 8

    modal: true
    dim: false
    onAboutToShow: place()
    onImplicitWidthChanged: if (visible) place()
    onImplicitHeightChanged: if (visible) place()

    function place() {
        const window = anchorItem !== null ? anchorItem.Window.window : null
        if (window === null || parent === null)
            return
        const bubble = anchorItem.mapToItem(null, 0, 0, anchorItem.width, anchorItem.height)
        const rightToLeft = anchorItem.LayoutMirroring.enabled
        let x = rightToLeft ? bubble.x + bubble.width - implicitWidth : bubble.x
        let y = bubble.y + bubble.height
        if (y + implicitHeight > window.height - windowMargin && bubble.y - implicitHeight >= windowMargin)
            y = bubble.y - implicitHeight
        x = Math.max(windowMargin, Math.min(x, window.width - implicitWidth - windowMargin))
        y = Math.max(windowMargin, Math.min(y, window.height - implicitHeight - windowMargin))
        const local = parent.mapFromItem(null, x, y)
        root.x = local.x
        root.y = local.y
    }
}
