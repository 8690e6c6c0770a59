import QtQuick
import QtQuick.Controls
import Tamsel

// Confirms removing the member from the tribe.
Dialog {
    id: root
    property TribeMemberActions actions: null

    objectName: "kickMemberDialog"
    PopupAccessibleName { popup: root; name: root.title }
    modal: true
    closePolicy: Popup.CloseOnEscape
    padding: 20
    x: 15
    width: parent ? parent.width - 30 : 330
    y: parent ? (parent.height - height) / 2 : 25
    title: qsTr("Confirm Kick")
    contentItem: Column {
        spacing: 20
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: Theme.colors.strongText
            font: Theme.font(14, 500)
            text: qsTr("Are you sure you want to kick this user ?")
        }
        KickTribeMemberActions {
            width: parent.width
            actions: root.actions
            onBackTapped: root.close()
        }
    }
}
