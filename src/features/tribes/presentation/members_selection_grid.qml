import QtQuick
import Tamsel

// The tribe's members in three columns; the chosen ones are a set of member ids held here
// (a tap takes a member out of it or puts him in).
Column {
    id: root
    property var members: []
    property var selected: ({})
    spacing: 12

    function flip(memberId) {
        const next = Object.assign({}, selected)
        if (next[memberId] === true)
            delete next[memberId]
        else
            next[memberId] = true
        selected = next
    }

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
        model: root.members
        delegate: Item {
            required property var modelData
            width: GridView.view.cellWidth
            height: GridView.view.cellHeight
            MemberSelectionCard {
                objectName: "warMember" + modelData.id
                anchors.fill: parent
                anchors.margins: 6
                memberId: modelData.id
                name: modelData.name
                photo: modelData.photo
                chosen: root.selected[modelData.id] === true
                onFlipped: root.flip(memberId)
            }
        }
    }
}
