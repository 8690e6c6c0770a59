import QtQuick
import Tamsel

// The head of the confrontation list: the battle ground picture under the bar, the two
// tribes' scores on the scoreboard and the time left.
Item {
    id: root
    property string title
    property string leftName
    property string rightName
    // The height the picture takes at the least.
    property real groundHeight: 0

    objectName: "competitionHeader"
    height: Math.max(groundHeight, headerColumn.implicitHeight)
    Image {
        objectName: "competitionHeaderBackground"
        anchors.fill: parent
        source: "qrc:/assets/images/battle_score_bg.png"
        fillMode: Image.PreserveAspectCrop
    }
    Column {
        id: headerColumn
        width: parent.width
        spacing: 12
        WarAppBar { title: root.title }
        TribesScore {
            x: 16
            width: parent.width - 32
            leftName: root.leftName
            rightName: root.rightName
        }
        CompetitionRemainingTime {
            width: parent.width
        }
    }
}
