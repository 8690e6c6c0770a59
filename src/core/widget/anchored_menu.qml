import QtQuick
import QtQuick.Controls
import Tamsel

// The menu of a "more" button (MoreIconButton): declared inside it, it opens below it (above it
// when there is no room below), its end aligned with the button's end in the reading direction,
// and always wholly inside the window. Its place is found when it opens and again when its
// size changes while open; nothing binds its place to its size, so the popup's own fitting
// never has to shrink it (which, bound to its width, moved it again at every frame).
Popup {
    id: menu

    // The button the menu belongs to: the item it is declared in unless told otherwise.
    property Item anchorItem: parent
    // Right to left, the menu grows from the button's left edge. (The popup's own `mirrored`
    // says only whether the popup itself is mirrored.)
    property bool rightToLeft: anchorItem !== null && anchorItem.LayoutMirroring.enabled
    readonly property real windowMargin: 8

    margins: windowMargin
    // The menus' own card: a rounded box outlined by the divider colour.
    padding: 8
    background: Rectangle {
        radius: 8
        color: Theme.colors.cardBackground
        border.width: 1
        border.color: Theme.dividerColor
    }
    onAboutToShow: place()
    onImplicitWidthChanged: if (opened) place()
    onImplicitHeightChanged: if (opened) place()

    function place() {
        const window = anchorItem !== null ? anchorItem.Window.window : null
        if (window === null || parent === null)
            return
        const button = anchorItem.mapToItem(null, 0, 0, anchorItem.width, anchorItem.height)
        const at = WidgetKit.menuPosition(button, Qt.size(implicitWidth, implicitHeight),
                                          Qt.size(window.width, window.height), rightToLeft, windowMargin)
        const local = parent.mapFromItem(null, at.x, at.y)
        x = local.x
        y = local.y
    }
}
