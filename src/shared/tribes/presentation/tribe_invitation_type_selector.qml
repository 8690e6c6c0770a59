import QtQuick
import Tamsel

// How members join: by request ("Invitation Only") or not at all ("Closed"); either arrow
// switches it.
Column {
    id: root
    property CreateTribeCubit cubit

    spacing: 16
    TribeFieldCaption { text: qsTr("Type") }
    TribeStepperBox {
        width: parent.width
        valueName: "tribeTypeValue"
        value: root.cubit !== null && root.cubit.invitationType === 2 ? qsTr("Closed") : qsTr("Invitation Only")
        onLeading: if (root.cubit) root.cubit.changeInvitationType()
        onTrailing: if (root.cubit) root.cubit.changeInvitationType()
    }
}
