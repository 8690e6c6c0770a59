import QtQuick
import Tamsel

// "Tribe Members" over the tribe's members in order: each row its place, picture, first name,
// title line and cups, the user's own glowing gold. A tap on a row of someone else who does not
// own the tribe asks for their actions.
Column {
    id: root
    property MyTribeCubit cubit: null
    // A member's row asks for their actions sheet.
    signal memberTapped(string userId, string firstName)

    spacing: 12
    Text {
        text: qsTr("Tribe Members")
        textFormat: Text.PlainText
        font: Theme.font(15, 700)
        color: Colours.onAccent
    }
    Repeater {
        objectName: "myTribeMembers"
        model: root.cubit ? root.cubit.members : []
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            width: root.width
            height: 60
            radius: 10
            color: row.modelData.isSelf ? Colours.leaderRow : Colours.tribeRow
            border.color: Colours.tribeRowBorder
            // The user's own row glows gold from its middle.
            RadialFill {
                objectName: "ownMemberGlow"
                anchors.fill: parent
                anchors.margins: 1
                visible: row.modelData.isSelf
                radius: row.radius - 1
                centre: Colours.leaderRow
                edge: Colours.leaderRowEdge
            }
            Accessible.role: Accessible.Button
            Accessible.name: row.modelData.firstName
            Accessible.onPressAction: if (row.modelData.opensActions) root.memberTapped(row.modelData.userId, row.modelData.firstName)
            Row {
                anchors.fill: parent
                anchors.margins: 8
                spacing: 12
                Text {
                    width: 24
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: String(row.index + 1)
                    textFormat: Text.PlainText
                    font: Theme.font(15, 800)
                    color: row.modelData.isSelf ? Colours.textOnLight : Colours.tribeText
                }
                CachedImage { anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; circle: true; imageUrl: row.modelData.picture }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 24 - 44 - cupsRow.width - 36
                    Text {
                        width: parent.width
                        text: row.modelData.firstName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: Theme.font(14, 700)
                        color: row.modelData.isSelf ? Colours.textOnLight : Colours.tribeText
                    }
                    TribeMemberTitleWidget {
                        width: parent.width
                        title: row.modelData.title
                        online: row.modelData.online
                        isSelf: row.modelData.isSelf
                    }
                }
                MemberCupsWidget {
                    id: cupsRow
                    objectName: "memberCups"
                    anchors.verticalCenter: parent.verticalCenter
                    cups: String(row.modelData.cups)
                }
            }
            MouseArea { anchors.fill: parent; onClicked: if (row.modelData.opensActions) root.memberTapped(row.modelData.userId, row.modelData.firstName) }
        }
    }
}
