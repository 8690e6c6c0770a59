import QtQuick
import QtQuick.Controls
import Tamsel

// "/war-result": the tribe's result and its members ranked by points; a tap on a member
// shows who won.
Page {
    id: page
    title: qsTr("War Result")
    Accessible.name: title
    property var route
    WarSample { id: sample }

    background: Rectangle { color: Colours.warBackground }

    Flickable {
        anchors.fill: parent
        contentHeight: header.height + column.implicitHeight + 32
        clip: true
        WarResultHeader {
            id: header
            width: parent.width
            title: page.title
            tribeName: sample.ourTribe
        }
        Column {
            id: column
            x: 16
            y: header.height + 16
            width: parent.width - 32
            spacing: 12
            MembersResultHeader {
                width: parent.width
            }
            MembersRankList {
                width: parent.width
                members: sample.members
                onTapped: winner.open()
            }
        }
    }

    WinnerTribeDialog {
        id: winner
        objectName: "winnerTribeDialog"
    }
}
