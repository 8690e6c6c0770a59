import QtQuick
import QtQuick.Controls
import Tamsel

// The leader's message to the members: the editor and "Send". It closes once the message went.
Drawer {
    id: root
    property MyTribeCubit cubit: null

    objectName: "tribeBroadcastSheet"
    PopupAccessibleName { popup: root; name: qsTr("Tribe Chief Message") }
    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: broadcastColumn.implicitHeight + 40
    modal: true
    background: Rectangle { color: Theme.cardColor; radius: 16 }
    Connections {
        target: root.cubit
        function onBroadcastSent() { root.close() }
    }
    Column {
        id: broadcastColumn
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 12
        Row {
            spacing: 8
            YellowBackArrow {
                objectName: "broadcastBack"
                anchors.verticalCenter: parent.verticalCenter
                onTapped: root.close()
            }
            Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Tribe Chief Message"); textFormat: Text.PlainText; font: Theme.font(16, 700); color: Theme.colors.strongText }
        }
        TribeNotificationMessageField {
            width: parent.width
            cubit: root.cubit
        }
        SendTribeNotificationButton {
            width: parent.width
            cubit: root.cubit
        }
    }
}
