import QtQuick
import Tamsel

// The tribe's members in three columns; the chosen ones are a set of member ids held here
// (a tap takes a member out of it or puts him in).
Column {
    id: root
    property var members: []
    // The selection, for as long as the grid lives.
    readonly property WarChoices selection: WarChoices { items: root.members }
    spacing: 12

    Text {
        id: heading
        text: qsTr("Tribe Members")
        font: Theme.font(16, 700)
        color: Colours.onAccent
    }
    GridView {
        objectName: "warMembersGrid"
        width: parent.width
        height: parent.height - heading.height - root.spacing
        cellWidth: width / 3
        cellHeight: cellWidth / 0.7
        clip: true
        model: root.selection
        delegate: Item {
            id: cell
            required property var item
            required property bool chosen
            required property int index
            width: GridView.view.cellWidth
            height: GridView.view.cellHeight
            MemberSelectionCard {
                objectName: "warMember" + cell.item.id
                anchors.fill: parent
                anchors.margins: 6
                memberId: cell.item.id
                name: cell.item.name
                photo: cell.item.photo
                chosen: cell.chosen
                onFlipped: root.selection.flip(cell.index)
            }
        }
    }
}
