import QtQuick
import Tamsel

// The pin dialog's buttons: pin (or edit), busy while it saves, and cancel.
Row {
    id: root
    property TribePinCubit cubit: null
    signal cancelled()

    spacing: 10
    CustomButton {
        objectName: "pinConfirm"
        width: (parent.width - 10) / 2
        text: root.cubit !== null && root.cubit.editMode ? qsTr("Edit") : qsTr("Pin")
        isLoading: root.cubit !== null && root.cubit.saving
        onTap: root.cubit.confirm()
    }
    CustomButton {
        width: (parent.width - 10) / 2
        text: qsTr("Cancel")
        fillColor: Theme.colors.panelBackground
        textStyle: Theme.textTheme.bodyMedium
        onTap: root.cancelled()
    }
}
