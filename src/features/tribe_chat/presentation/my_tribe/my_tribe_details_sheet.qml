import QtQuick
import QtQuick.Controls
import Tamsel

// The member's own tribe, from the room header: its badge, name, cups, description, tag,
// location and required cups; the members with their titles and online marks; the actions
// the holder offers (settings, the leader's message, leaving); and a tab with the best tribes.
// A best tribe opens its details sheet; the settings open the tribe sheet with its record.
Drawer {
    id: root
    objectName: "myTribeSheet"
    PopupAccessibleName { popup: root; name: qsTr("My Tribe") }
    property MyTribeCubit cubit: null
    // A member's row asks for their actions sheet (the page owns it).
    signal memberTapped(string userId, string firstName)
    // The tribe was saved from its edit sheet: the room reads it again.
    signal tribeEdited()

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: parent ? parent.height * 0.85 : 600
    // Not modal under a best tribe's details: a modal sheet under another takes the wheel
    // turned over the upper one.
    modal: !bestTribeDetails.visible
    // Rounded at the top only: the box reaches a radius below the sheet's bottom.
    background: Item {
        clip: true
        Rectangle {
            objectName: "myTribeSheetBox"
            width: parent.width
            height: parent.height + radius
            radius: 20
            color: Colours.myTribeBackdrop
        }
    }
    onAboutToShow: {
        if (!cubit)
            return
        cubit.reload()
        // The best tribes load as their tab is made (once per room; again after a failure).
        if (cubit.detailsTab === 1)
            cubit.loadTopTribes()
    }

    Connections {
        target: root.cubit
        function onChooseNewLeader() { leaderSheet.open() }
        function onLeft() {
            leaderSheet.close()
            root.close()
            Context.pushReplacementNamed("/tribes")
        }
    }
    TribeDetailsSheet {
        id: bestTribeDetails
        parent: Overlay.overlay
        showJoin: false
    }
    CreateTribeSheet {
        id: editSheet
        objectName: "editTribeSheet"
        parent: Overlay.overlay
        onUpdated: root.tribeEdited()
    }
    NewTribeLeaderSelectionSheet {
        id: leaderSheet
        parent: Overlay.overlay
        cubit: root.cubit
    }
    TribeNotificationSheet {
        id: broadcastSheet
        parent: Overlay.overlay
        cubit: root.cubit
    }

    // The tribes' sheet handle, above the scrolling tabs.
    TribeDetailsSheetHandle {
        id: handle
        objectName: "myTribeSheetHandle"
        anchors.top: parent.top
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Flickable {
        anchors.top: handle.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        topMargin: 16
        bottomMargin: 16
        leftMargin: 16
        rightMargin: 16
        contentWidth: width - 32
        contentHeight: body.implicitHeight
        clip: true
        Column {
            id: body
            width: parent.width
            spacing: 16
            MyTribeDetailsTabBar {
                width: parent.width
                cubit: root.cubit
            }
            MyTribeSheetView {
                width: parent.width
                cubit: root.cubit
                onMemberTapped: (userId, firstName) => root.memberTapped(userId, firstName)
                onSettingsTapped: {
                    editSheet.tribeId = root.cubit.tribeId
                    editSheet.open()
                }
                onMessageTapped: broadcastSheet.open()
                onBestTribeTapped: (tribeId) => bestTribeDetails.openFor(tribeId)
            }
        }
    }
}
