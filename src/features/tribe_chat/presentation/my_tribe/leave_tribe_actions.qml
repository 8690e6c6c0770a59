import QtQuick
import Tamsel

// The leave confirmation's buttons: "Confirm" (busy while the user leaves) and "Back".
Row {
    id: root
    property MyTribeCubit cubit: null
    signal backTapped()

    spacing: 10
    CustomButton {
        objectName: "leaveConfirm"
        width: (parent.width - 10) / 2
        text: qsTr("Confirm")
        fillColor: Colours.destructive
        isLoading: root.cubit !== null && root.cubit.leaving
        onTap: root.cubit.confirmLeave()
    }
    CustomButton {
        width: (parent.width - 10) / 2
        text: qsTr("Back")
        fillColor: Theme.colors.panelBackground
        textStyle: Theme.textTheme.bodyMedium
        onTap: root.backTapped()
    }
}
