import QtQuick
import QtQuick.Controls
import Tamsel

// A dialog that shows only the loading mark; a tap outside closes it.
Popup {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Loading") }
    modal: true
    anchors.centerIn: parent
    width: 96
    height: 96
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { radius: 16; color: Theme.colorScheme.onSecondary }
    contentItem: Item {
        AppLoading { anchors.centerIn: parent }
    }
}
