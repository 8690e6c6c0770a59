import QtQuick
import QtQuick.Controls
import Tamsel

// Names a popup (dialog, sheet, drawer, menu) for screen readers: put one inside it.
//
//     Dialog { id: root; PopupAccessibleName { popup: root; name: root.message } }
//
// A popup is no Item, so Accessible cannot be attached to it; a screen reader meets the
// popup's own panel (the parent of its content item), and that panel takes the name.
//
// A popup that a tap outside closes also closes on Escape, and every popup that may be
// dismissed at all gets a "Close" action in the accessibility tree (DismissAction), so that
// a person who cannot tap outside has a way out too. A popup that must stay (NoAutoClose)
// gets neither.
QtObject {
    id: root

    property var popup: null
    property string name

    readonly property bool dismissible: popup !== null
        && (popup.closePolicy & (Popup.CloseOnEscape | Popup.CloseOnPressOutside | Popup.CloseOnPressOutsideParent
                                 | Popup.CloseOnReleaseOutside | Popup.CloseOnReleaseOutsideParent)) !== 0
    property Item dismissAction: null

    function apply() {
        const panel = popup && popup.contentItem ? popup.contentItem.parent : null
        if (!panel)
            return
        panel.Accessible.name = name
        if (!dismissible || dismissComponent === null)
            return // a popup that must stay; or not built yet (Component.onCompleted comes back)
        if ((popup.closePolicy & (Popup.CloseOnPressOutside | Popup.CloseOnPressOutsideParent)) !== 0
                && (popup.closePolicy & Popup.CloseOnEscape) === 0)
            popup.closePolicy |= Popup.CloseOnEscape
        if (dismissAction === null || dismissAction.parent !== panel) {
            if (dismissAction !== null)
                dismissAction.destroy()
            dismissAction = dismissComponent.createObject(panel)
        }
    }

    onNameChanged: apply()
    onPopupChanged: apply()
    Component.onCompleted: apply()
    property Connections contentFollower: Connections {
        target: root.popup
        function onContentItemChanged() { root.apply() }
    }
    property Component dismissComponent: Component {
        DismissAction {
            objectName: "popupDismiss"
            onDismissed: root.popup.close()
        }
    }
}
