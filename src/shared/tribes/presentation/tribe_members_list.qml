import QtQuick
import Tamsel

// A tribe's members, in the order received, under their title and the count with the join
// button (beside the title where the width holds them, else under it).
Rectangle {
    id: root
    property var tribe: ({})
    property var members: null
    property bool showJoin: true
    property int joinKind: JoinButton.Blocked
    signal joinTapped()

    objectName: "tribeMembersBox"
    height: membersHead.height + membersColumn.implicitHeight + 32
    radius: 10
    color: Colours.tribeStatsBox
    visible: root.tribe.hasMembers === true
    Flow {
        id: membersHead
        width: parent.width
        readonly property bool oneRow: membersTitle.width + membersHeader.least <= width
        Item {
            id: membersTitle
            width: membersTitleText.implicitWidth + 16
            height: membersHead.oneRow ? 72 : membersTitleText.implicitHeight + 16
            Text {
                id: membersTitleText
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.bottom: parent.bottom
                anchors.bottomMargin: membersHead.oneRow ? (parent.height - height) / 2 : 0
                text: qsTr("Tribe Members")
                font: Theme.font(15, 700)
                color: Colours.onAccent
            }
        }
        MembersListHeader {
            id: membersHeader
            width: membersHead.width - (membersHead.oneRow ? membersTitle.width : 0)
            tribe: root.tribe
            showJoin: root.showJoin
            joinKind: root.joinKind
            onJoinTapped: root.joinTapped()
        }
    }
    Column {
        id: membersColumn
        x: 16
        y: membersHead.height + 16
        width: parent.width - 32
        spacing: 16
        Repeater {
            model: root.members
            TribeMemberWidget {
                required property int index
                required property string name
                required property string title
                required property string picture
                required property string cups
                required property bool owner
                width: membersColumn.width
                position: index
                memberName: name
                memberTitle: title
                memberPicture: picture
                memberCups: cups
                isOwner: owner
            }
        }
    }
}
