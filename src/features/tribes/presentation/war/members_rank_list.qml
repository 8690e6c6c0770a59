import QtQuick
import Tamsel

// The members ranked by their points.
Column {
    id: root
    property var members: []
    signal tapped()

    spacing: 12
    Repeater {
        model: root.members
        MemberRankCard {
            required property var modelData
            required property int index
            width: root.width
            name: modelData.name
            photo: modelData.photo
            position: index
            onTapped: root.tapped()
        }
    }
}
