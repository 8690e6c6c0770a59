import QtQuick
import QtQuick.Controls
import Tamsel

// The leader of a tribe with others leaves only through a new leader: the notice, the other
// members to choose from, and "Assign Leader".
Drawer {
    id: root
    property MyTribeCubit cubit: null

    objectName: "newLeaderSheet"
    PopupAccessibleName { popup: root; name: qsTr("New Leader") }
    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: Math.min(leaderColumn.implicitHeight + 40, parent ? parent.height * 0.9 : 600)
    modal: true
    background: Rectangle { color: Theme.cardColor; radius: 16 }
    // A tribe of many members scrolls its candidates and "Assign Leader" into view.
    Flickable {
        id: leaderScroll
        objectName: "newLeaderScroll"
        anchors.fill: parent
        contentHeight: leaderColumn.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: leaderColumn
            x: 20
            y: 20
            width: leaderScroll.width - 40
            spacing: 12
            Row {
                spacing: 8
                YellowBackArrow {
                    objectName: "newLeaderBack"
                    anchors.verticalCenter: parent.verticalCenter
                    onTapped: root.close()
                }
                Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("New Leader"); textFormat: Text.PlainText; font: Theme.font(16, 700); color: Theme.colors.strongText }
            }
            Rectangle {
                width: parent.width
                height: notice.implicitHeight + 16
                radius: 8
                color: Colours.leaveWarning
                Text {
                    id: notice
                    anchors.centerIn: parent
                    width: parent.width - 16
                    text: qsTr("You have to choose a new leader before leaving")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font: Theme.font(13, 600)
                    color: Colours.destructive
                }
            }
            LeaderSelectionMembersList {
                width: parent.width
                cubit: root.cubit
            }
            AssignTribeLeaderButton {
                width: parent.width
                cubit: root.cubit
            }
        }
    }
}
