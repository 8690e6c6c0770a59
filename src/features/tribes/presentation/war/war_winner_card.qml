import QtQuick
import Tamsel

// The winner: its badge and name, its points and the winner's picture, in an orange frame.
Rectangle {
    id: root
    property string tribeName
    property string points

    objectName: "warWinnerCard"
    height: winnerRow.implicitHeight + 24
    radius: 12
    color: "transparent"
    border.color: Colours.warDraw
    border.width: 3
    Row {
        id: winnerRow
        anchors.centerIn: parent
        spacing: 12
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            TribeImageBadge { anchors.horizontalCenter: parent.horizontalCenter; size: 56 }
            TextWithBorder { anchors.horizontalCenter: parent.horizontalCenter; text: root.tribeName }
        }
        TribePointsCard {
            anchors.verticalCenter: parent.verticalCenter
            points: root.points
        }
        Image {
            objectName: "winnerPicture"
            anchors.verticalCenter: parent.verticalCenter
            width: 80
            height: 80
            source: "qrc:/assets/images/winner.png"
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }
    }
}
