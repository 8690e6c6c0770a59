import QtQuick
import QtQuick.Controls
import Tamsel

// Pins a message under one of the pin types, or (editMode) edits a pinned message's type and,
// for a text message, its pinned wording.
Dialog {
    id: root
    objectName: "tribePinDialog"
    PopupAccessibleName { popup: root; name: title }
    property TribePinCubit cubit: null

    title: cubit !== null && cubit.editMode ? qsTr("Edit Pinned Message") : qsTr("Pin")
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

    contentItem: Column {
        spacing: 16
        ComboBox {
            objectName: "pinTypeBox"
            width: parent.width
            model: root.cubit ? root.cubit.pinTypes : []
            textRole: "name"
            currentIndex: root.cubit ? root.cubit.selectedIndex : -1
            displayText: currentIndex < 0 ? qsTr("Pinned Message Type") : currentText
            Accessible.name: qsTr("Pinned Message Type")
            onActivated: index => root.cubit.selectPinType(index)
        }
        TextArea {
            objectName: "pinText"
            width: parent.width
            visible: root.cubit !== null && root.cubit.showsText
            placeholderText: qsTr("Message")
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            text: root.cubit ? root.cubit.text : ""
            onTextChanged: if (root.cubit && text !== root.cubit.text) root.cubit.text = text
            Accessible.name: qsTr("Message")
        }
        Row {
            width: parent.width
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
                onTap: root.close()
            }
        }
    }
}
