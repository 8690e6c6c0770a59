import QtQuick
import QtQuick.Controls
import Tamsel

// The pin type to pin a message under: one entry per pin type, the chosen one shown.
ComboBox {
    id: root
    property TribePinCubit cubit: null

    objectName: "pinTypeBox"
    model: root.cubit ? root.cubit.pinTypes : []
    textRole: "name"
    currentIndex: root.cubit ? root.cubit.selectedIndex : -1
    displayText: currentIndex < 0 ? qsTr("Pinned Message Type") : currentText
    Accessible.name: qsTr("Pinned Message Type")
    onActivated: index => root.cubit.selectPinType(index)
}
