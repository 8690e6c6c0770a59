import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Tamsel

// Who won the war: the two tribes on the scoreboard with how it ended for the user's, and the
// winner's card with its badge and name, its points and the winner's picture.
Dialog {
    id: winner
    WarSample { id: sample }
    PopupAccessibleName { popup: winner; name: qsTr("War Result") }
    modal: true
    anchors.centerIn: parent
    width: Math.min(parent.width - 32, 420)
    background: Rectangle { radius: 16; color: Colours.warCard }
    contentItem: Column {
        spacing: 12
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("War Result"); font: Theme.font(18, 800); color: Colours.warText }
        // The two tribes on the scoreboard and how the war ended for the user's.
        Column {
            objectName: "warResultWidget"
            width: parent.width
            spacing: 8
            WarScoreboard {
                width: parent.width
                leftName: sample.ourTribe
                rightName: sample.enemyTribe
            }
            ResultIndicatorWidget {
                objectName: "resultIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
                result: ResultIndicatorWidget.Result.Defeat
            }
        }
        // The winner: its badge and name, its points and the winner's picture.
        Rectangle {
            objectName: "warWinnerCard"
            width: parent.width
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
                    TextWithBorder { anchors.horizontalCenter: parent.horizontalCenter; text: sample.enemyTribe }
                }
                Item {
                    objectName: "tribePointsCard"
                    anchors.verticalCenter: parent.verticalCenter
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
                            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "1500"; font: Theme.font(20, 800); color: Colours.warDraw }
                        }
                    }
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
    }
}
