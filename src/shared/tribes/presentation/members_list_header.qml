import QtQuick
import Tamsel

// The count of a tribe's members at one end, the join button at the other.
Item {
    id: root
    property var tribe: ({})
    property bool showJoin: true
    property int joinKind: JoinButton.Blocked
    // The width the count and the button need side by side.
    readonly property real least: countPill.implicitWidth + (showJoin ? joinButton.width + 8 : 0) + 32
    signal joinTapped()

    objectName: "membersListHeader"
    height: 72
    CupsPill {
        id: countPill
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        icon: "qrc:/assets/icons/group_png.png"
        text: (root.tribe.members || "0") + "/" + (root.tribe.capacity || "0")
    }
    JoinTribeButton {
        id: joinButton
        objectName: "joinTribeButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: root.showJoin
        kind: root.joinKind
        onTapped: root.joinTapped()
    }
}
