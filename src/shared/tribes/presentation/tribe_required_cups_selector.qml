import QtQuick
import Tamsel

// The cups a member needs to join, one step up (leading arrow) or down (trailing arrow).
Column {
    id: root
    property CreateTribeCubit cubit

    spacing: 16
    TribeFieldCaption { text: qsTr("Required Cups") }
    TribeStepperBox {
        width: parent.width
        valueName: "tribeCupsValue"
        value: root.cubit !== null ? String(root.cubit.requiredCups) : "0"
        onLeading: if (root.cubit) root.cubit.increaseRequiredCups()
        onTrailing: if (root.cubit) root.cubit.decreaseRequiredCups()
    }
}
