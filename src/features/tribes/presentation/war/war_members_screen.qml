import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Tamsel

// "/war-members": choosing the fighters among nine sample members; each tap flips a card.
// Start War goes on to the search for an opponent.
Page {
    id: page
    title: qsTr("Preparing War")
    Accessible.name: title
    property var route
    WarSample { id: sample }

    background: Rectangle { color: Colours.warBackground }
    header: WarAppBar { title: page.title }

    MembersSelectionGrid {
        anchors.fill: parent
        anchors.margins: 16
        members: sample.members.slice(0, 9)
    }

    // Start War on a light strip with a shadow.
    footer: Item {
        width: page.width
        height: 76 + 32
        DropShadow {
            anchors.fill: strip
            source: strip
            verticalOffset: -2
            radius: 6
            samples: 13
            color: Theme.cardShadowColor
        }
        Rectangle {
            id: strip
            objectName: "startWarStrip"
            anchors.fill: parent
            color: Colours.warCard
        }
        StartWarButton {
            objectName: "startWarButton"
            x: 16
            y: 16
            width: parent.width - 32
            onTapped: Context.pushNamed("/find-Vs-tribe")
        }
    }
}
