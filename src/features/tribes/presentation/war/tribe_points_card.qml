import QtQuick
import Qt5Compat.GraphicalEffects
import Tamsel

// A tribe's points on a shadowed card, under a gold star.
Item {
    id: root
    property string points

    objectName: "tribePointsCard"
    width: pointsColumn.implicitWidth + 20
    height: pointsColumn.implicitHeight + 16
    DropShadow {
        anchors.fill: pointsCard
        source: pointsCard
        verticalOffset: 2
        radius: 6
        samples: 13
        color: Theme.cardShadowColor
    }
    Rectangle {
        id: pointsCard
        anchors.fill: parent
        radius: 10
        color: Colours.onAccent
        Column {
            id: pointsColumn
            anchors.centerIn: parent
            spacing: 4
            Image { anchors.horizontalCenter: parent.horizontalCenter; width: 28; height: 28; source: "qrc:/assets/icons/gold_star.png"; fillMode: Image.PreserveAspectFit; mipmap: true }
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: root.points; font: Theme.font(20, 800); color: Colours.warDraw }
        }
    }
}
