import QtQuick
import QtQuick.Controls
import Tamsel

// A dialog that shows only the loading mark; a tap outside closes it.
Popup {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Loading") }
    modal: true
    anchors.centerIn: parent
    width: ScreenUtil.h(80) + 32
    height: ScreenUtil.h(100) + 32
    padding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { radius: 16; color: Theme.colorScheme.onSecondary }
    contentItem: Item {
        AppLoading { anchors.centerIn: parent }
    }
}
