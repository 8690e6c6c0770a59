import QtQuick
import QtQuick.Controls
import Tamsel

// Who reacted to a message with what: the tab "All" and one tab per reaction (its emoji and
// count), and under it the members of the chosen tab with their picture, name and emoji.
Drawer {
    id: root
    objectName: "tribeReactionsSheet"
    PopupAccessibleName { popup: root; name: qsTr("Reactions List") }
    property TribeMessageReactionsCubit cubit: null

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    // The tabs, then the members (56 each, a group 8 more), up to 60% of the window.
    height: Math.min(parent ? parent.height * 0.6 : 420, 76 + Math.max(cubit ? cubit.memberCount : 0, 1) * 64)
    modal: true
    background: Rectangle {
        color: Colours.roomSheet
        radius: 16
    }

    // Shows a message's reactions, from the tab "All".
    function openFor(messageId) {
        cubit.open(messageId)
        open()
    }

    Item {
        anchors.fill: parent

        ReactionsTabBar {
            id: tabBar
            x: 16
            y: 16
            width: parent.width - 32
            cubit: root.cubit
        }

        ListView {
            id: members
            objectName: "reactionMembers"
            anchors.top: tabBar.bottom
            anchors.topMargin: 8
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            width: parent.width
            clip: true
            // One widget per reaction, 8 apart.
            spacing: 8
            model: root.cubit ? root.cubit.reactionGroups : []
            delegate: TribeMessageReactionWidget {
                required property var modelData
                width: members.width
                reaction: modelData
            }
        }
    }
}
