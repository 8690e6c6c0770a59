import QtQuick
import Tamsel

// The own-tribe sheet's card: the badge, the name block and the tag.
Rectangle {
    id: root
    property MyTribeCubit cubit: null

    height: headerColumn.implicitHeight + 24
    radius: 12
    color: Colours.roomSheet
    Column {
        id: headerColumn
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8
        Row {
            width: parent.width
            spacing: 12
            MyTribeDetailsBadge {
                id: badge
                imageUrl: root.cubit ? root.cubit.icon : ""
            }
            MyTribeDetailsName {
                width: parent.width - badge.width - 12
                name: root.cubit ? root.cubit.name : ""
                cups: root.cubit ? root.cubit.totalCups : "0"
                description: root.cubit ? root.cubit.description : ""
            }
        }
        TribeIdentifierWidget {
            width: parent.width
            identifier: root.cubit ? root.cubit.identifier : ""
            onCopyTapped: root.cubit.copyIdentifier()
        }
    }
}
