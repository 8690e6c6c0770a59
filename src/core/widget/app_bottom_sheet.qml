import QtQuick
import QtQuick.Controls
import Tamsel

// The application's modal bottom sheet: its content on the theme's card colour (or
// `backgroundColor`) with the top corners rounded 8, as high as its content and at most 9/16
// of the window, or the whole window when `isScrollable` (WidgetKit.bottomSheetHeight). The
// content says its height by its implicit height; a list inside scrolls the rest.
Popup {
    id: root
    property color backgroundColor: Theme.cardColor
    property bool isScrollable: false
    readonly property real cornerRadius: 8

    parent: Overlay.overlay
    modal: true
    padding: 0
    width: parent ? parent.width : 360
    height: parent ? WidgetKit.bottomSheetHeight(contentItem ? contentItem.implicitHeight + topPadding + bottomPadding : 0,
                                                 parent.height, isScrollable) : 0
    y: parent ? parent.height - height : 0

    background: Item {
        clip: true
        // Rounded at the top only: the box reaches a radius below the sheet's bottom.
        Rectangle {
            objectName: "sheetBox"
            width: parent.width
            height: parent.height + root.cornerRadius
            radius: root.cornerRadius
            color: root.backgroundColor
        }
    }
}
