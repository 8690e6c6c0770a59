import QtQuick
import QtQuick.Controls
import Tamsel

// Confirms moving the member up or down a title: "Confirm" (busy while it goes) and "Back".
Dialog {
    id: root
    property TribeMemberActions actions: null
    property bool promotion: true

    objectName: "memberTitleDialog"
    PopupAccessibleName { popup: root; name: root.title }
    modal: true
    closePolicy: Popup.CloseOnEscape
    padding: 20
    x: 15
    width: parent ? parent.width - 30 : 330
    y: parent ? (parent.height - height) / 2 : 25
    title: promotion ? qsTr("Confirm Promote") : qsTr("Confirm Demote")
    function ask(up) {
        promotion = up
        open()
    }
    contentItem: Column {
        spacing: 20
        UpdateTribeMemberTitleText {
            width: parent.width
            actions: root.actions
            promotion: root.promotion
        }
        Row {
            width: parent.width
            spacing: 10
            CustomButton {
                objectName: "titleConfirm"
                width: (parent.width - 10) / 2
                text: qsTr("Confirm")
                isLoading: root.actions !== null && root.actions.updatingTitle
                onTap: root.actions.changeTitle(root.promotion)
            }
            CustomButton {
                width: (parent.width - 10) / 2
                text: qsTr("Back")
                fillColor: Theme.colors.panelBackground
                textStyle: Theme.textTheme.bodyMedium
                onTap: root.close()
            }
        }
    }
}
