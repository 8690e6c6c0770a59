import QtQuick
import QtQuick.Controls
import Tamsel

// "/war-competition": the two tribes' scores, the time left and the competing members; an
// Attack opens the tasks of a duel.
Page {
    id: page
    title: qsTr("Confrontation List")
    Accessible.name: title
    property var route
    WarSample { id: sample }

    background: Rectangle { color: Colours.warBackground }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 16
        clip: true
        Column {
            id: column
            width: parent.width
            spacing: 16
            CompetitionHeader {
                width: parent.width
                groundHeight: page.height * 0.4
                title: page.title
                leftName: sample.ourTribe
                rightName: sample.enemyTribe
            }
            CompetingMembersCard {
                x: 16
                width: parent.width - 32
                members: sample.members
                onAttacked: Context.pushNamed("/members-competition")
            }
        }
    }
}
