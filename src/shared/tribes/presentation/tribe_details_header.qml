import QtQuick
import Tamsel

// The head of a tribe's details: badge, name and cups, description; then its location and
// required cups.
Rectangle {
    id: root
    // The tribe's record as the directory holder gives it.
    property var tribe: ({})

    height: header.implicitHeight + 24
    radius: 10
    color: Colours.tribeSurface
    Column {
        id: header
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 12
        Row {
            width: parent.width
            spacing: 12
            TribeDetailsBadge {
                id: badge
                icon: root.tribe.icon || ""
            }
            TribeDetailsName {
                width: parent.width - badge.width - 12
                name: root.tribe.name || ""
                cups: root.tribe.cups || "0"
                description: root.tribe.description || ""
            }
        }
        TribeLocationAndCupsContainer {
            width: parent.width
            location: root.tribe.location || ""
            requiredCups: root.tribe.requiredCups || "0"
        }
    }
}
