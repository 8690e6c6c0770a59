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
    height: Math.min(parent ? parent.height * 0.6 : 420, 76 + Math.max(members.count, 1) * 64)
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
            model: root.cubit ? root.cubit.rows : []
            delegate: Item {
                id: row
                required property var modelData
                required property int index
                // Each reaction's members are a group; groups are 8 px apart.
                readonly property real gap: modelData.groupStart && index > 0 ? 8 : 0
                width: members.width
                height: 56 + gap
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.firstName + " " + modelData.emoji
                CachedImage {
                    id: picture
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    y: row.gap + 8
                    width: 40
                    height: 40
                    circle: true
                    imageUrl: row.modelData.pictureUrl
                }
                Text {
                    objectName: "reactionMemberName"
                    anchors.left: picture.right
                    anchors.leftMargin: 12
                    anchors.right: emoji.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: picture.verticalCenter
                    text: row.modelData.firstName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    font: Theme.font(15, 600)
                    color: Colours.text
                }
                Text {
                    id: emoji
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: picture.verticalCenter
                    text: row.modelData.emoji
                    textFormat: Text.PlainText
                    font.pixelSize: 22
                    color: Colours.text
                }
            }
        }
    }
}
