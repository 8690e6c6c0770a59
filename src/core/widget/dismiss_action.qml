import QtQuick
import Tamsel

// A way out for those who cannot tap outside or swipe: a "Close" in the accessibility tree
// (a screen reader presses it) that the keyboard reaches with Tab and presses with Return or
// Space. It draws nothing, so it adds no button to what the page shows.
Item {
    id: root
    signal dismissed()

    width: 1
    height: 1
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Close")
    Accessible.focusable: true
    Accessible.onPressAction: root.dismissed()
    Keys.onReturnPressed: root.dismissed()
    Keys.onEnterPressed: root.dismissed()
    Keys.onSpacePressed: root.dismissed()
}
