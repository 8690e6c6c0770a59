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
        // The kit's menu placement aligns a menu's end with its button's; the bubble's menu
        // aligns with the bubble's start, which is that end in the other reading direction.
        const at = WidgetKit.menuPosition(bubble, Qt.size(implicitWidth, implicitHeight),
                                          Qt.size(window.width, window.height),
                                          !anchorItem.LayoutMirroring.enabled, windowMargin)
        const local = parent.mapFromItem(null, at.x, at.y)
        root.x = local.x
        root.y = local.y
    }
}
