import QtQuick
import Tamsel

// The two tribes on the scoreboard, each one's score under its end.
Column {
    id: root
    property string leftName
    property string rightName

    objectName: "tribesScore"
    spacing: 8
    WarScoreboard {
        width: parent.width
        leftName: root.leftName
        rightName: root.rightName
    }
    Row {
        width: parent.width
        Repeater {
            model: 2
            Item {
                width: parent.width / 2
                height: 22
                ScoreWidget { anchors.centerIn: parent }
            }
        }
    }
}
