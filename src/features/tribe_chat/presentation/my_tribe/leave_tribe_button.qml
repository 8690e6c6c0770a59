import QtQuick
import QtQuick.Controls
import Tamsel

// "Leave", always offered: its confirmation tells how long the user may neither come back nor
// join another tribe. It closes as the leader is asked for a new one and as the user leaves.
CustomButton {
    id: root
    property MyTribeCubit cubit: null

    objectName: "leaveTribeButton"
    width: 84
    text: qsTr("Leave")
    fillColor: Colours.destructive
    onTap: leaveDialog.open()

    Connections {
        target: root.cubit
        function onChooseNewLeader() { leaveDialog.close() }
        function onLeft() { leaveDialog.close() }
    }

    Dialog {
        id: leaveDialog
        objectName: "leaveTribeDialog"
        PopupAccessibleName { popup: leaveDialog; name: leaveDialog.title }
        parent: Overlay.overlay
        modal: true
        closePolicy: Popup.CloseOnEscape
        padding: 20
        x: 15
        width: parent ? parent.width - 30 : 330
        y: parent ? (parent.height - height) / 2 : 25
        title: qsTr("Confirm Leave")
        contentItem: Column {
            spacing: 20
            Text {
                objectName: "leaveText"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: Theme.colors.strongText
                font: Theme.font(14, 500)
                text: qsTr("Are you sure you want to leave tribe? You cannot return to this tribe for %1 days after leaving the tribe ،You cannot join a new one for %2 days after leaving the tribe").arg(root.cubit ? root.cubit.returnDays : "0").arg(root.cubit ? root.cubit.joinOtherDays : "0")
            }
            LeaveTribeActions {
                width: parent.width
                cubit: root.cubit
                onBackTapped: leaveDialog.close()
            }
        }
    }
}
