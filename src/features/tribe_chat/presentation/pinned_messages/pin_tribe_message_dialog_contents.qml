import QtQuick
import Tamsel

// The pin dialog's body: the pin type, the pinned wording when it can be edited, and the
// buttons.
Column {
    id: root
    property TribePinCubit cubit: null
    signal cancelled()

    spacing: 16
    TribeMessagePinTypesDropdown {
        width: parent.width
        cubit: root.cubit
    }
    TribePinnedMessageField {
        width: parent.width
        visible: root.cubit !== null && root.cubit.showsText
        cubit: root.cubit
    }
    PinTribeMessageActions {
        width: parent.width
        cubit: root.cubit
        onCancelled: root.cancelled()
    }
}
