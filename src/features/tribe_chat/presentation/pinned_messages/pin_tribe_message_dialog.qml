import QtQuick
import QtQuick.Controls
import Tamsel

// Pins a message under one of the pin types, or (editMode) edits a pinned message's type and,
// for a text message, its pinned wording.
Dialog {
    id: root
    objectName: "tribePinDialog"
    PopupAccessibleName { popup: root; name: heading.text }
    property TribePinCubit cubit: null

    header: TribePinMessageDialogTitle {
        id: heading
        editMode: root.cubit !== null && root.cubit.editMode
    }
    modal: true
    padding: 20
    x: 15
    width: parent ? parent.width - 30 : 330
    y: parent ? (parent.height - height) / 2 : 25

    // Opens the dialog for a message of the room.
    function openFor(messageId, edit) {
        cubit.start(messageId, edit)
        open()
    }

    Connections {
        target: root.cubit
        function onDone() { root.close() }
    }

    contentItem: PinTribeMessageDialogContents {
        cubit: root.cubit
        onCancelled: root.close()
    }
}
