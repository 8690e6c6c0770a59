import QtQuick
import QtQuick.Controls
import Tamsel

// "/members-competition": a duel of two sample members and the tasks each ticks off. The
// screen has no bar; the desktop, which has no system back, gets the tribes' back arrow alone.
Page {
    id: page
    title: qsTr("Required Tasks")
    Accessible.name: title
    property var route
    WarSample { id: sample }

    background: Rectangle { color: Colours.warBackground }
    header: Item {
        width: page.width
        height: back.height + 8
        YellowBackArrow {
            id: back
            objectName: "tasksBack"
            anchors.left: parent.left
            anchors.leftMargin: 8
            y: 8
            onTapped: Context.popRoute()
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true
        Column {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16
            CompetitionScore {
                width: parent.width
                members: [sample.members[1], sample.members[2]]
            }
            CompetitionTasksCard {
                width: parent.width
                title: page.title
                tasks: sample.tasks
            }
        }
    }
}
