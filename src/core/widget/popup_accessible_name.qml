import QtQuick

// Names a popup (dialog, sheet, drawer, menu) for screen readers: put one inside it.
//
//     Dialog { id: root; PopupAccessibleName { popup: root; name: root.message } }
//
// A popup is no Item, so Accessible cannot be attached to it; a screen reader meets the
// popup's own panel (the parent of its content item), and that panel takes the name.
QtObject {
    id: root

    property var popup: null
    property string name

    function apply() {
        const panel = popup && popup.contentItem ? popup.contentItem.parent : null
        if (panel)
            panel.Accessible.name = name
    }

    onNameChanged: apply()
    onPopupChanged: apply()
    Component.onCompleted: apply()
    property Connections contentFollower: Connections {
        target: root.popup
        function onContentItemChanged() { root.apply() }
    }
}
