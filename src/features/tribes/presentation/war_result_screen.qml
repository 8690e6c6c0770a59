import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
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
        // The header: the battle ground picture, the bar and the tribe's result.
        Item {
            id: header
            objectName: "warResultHeader"
            width: parent.width
            height: headerColumn.implicitHeight + 16
            Image {
                objectName: "warResultBackground"
                anchors.fill: parent
                source: "qrc:/assets/images/battle_score_bg.png"
                fillMode: Image.PreserveAspectCrop
            }
            Column {
                id: headerColumn
                width: parent.width
                spacing: 12
                WarAppBar { title: page.title }
                Column {
                    objectName: "tribeWarResult"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    TribeImageBadge { anchors.horizontalCenter: parent.horizontalCenter; size: 72 }
                    TextWithBorder { anchors.horizontalCenter: parent.horizontalCenter; text: sample.ourTribe }
                    TextWithBorder { anchors.horizontalCenter: parent.horizontalCenter; text: "الحرب الحالية : 2" }
                    ScoreWidget { anchors.horizontalCenter: parent.horizontalCenter }
                }
            }
        }
        Column {
            id: column
            x: 16
            y: header.height + 16
            width: parent.width - 32
            spacing: 12
            // The members' results: the band's title over the heads of the rows' two columns,
            // the member at the reading edge and the points at the other.
            Rectangle {
                objectName: "membersResultHeader"
                width: parent.width
                height: 76
                radius: 8
                color: Colours.tribeAccent
                TextWithBorder {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    size: 15
                    text: "نتائج الأعضاء"
                }
                Text {
                    objectName: "memberColumnHead"
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 8
                    text: "العضو"
                    font: Theme.font(14, 700)
                    color: Colours.onAccent
                }
                Text {
                    objectName: "pointsColumnHead"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 8
                    text: "النقاط"
                    font: Theme.font(14, 700)
                    color: Colours.onAccent
                }
            }
            Repeater {
                model: sample.members
                Rectangle {
                    required property var modelData
                    required property int index
                    objectName: "memberRank" + index
                    width: column.width
                    height: 60
                    radius: 10
                    color: Colours.warCard
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.name
                    Accessible.onPressAction: winner.open()
                    Row {
                        anchors.fill: parent
                        anchors.margins: 8
                        spacing: 12
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            Text { anchors.verticalCenter: parent.verticalCenter; text: String(index + 1); font: Theme.font(16, 800); color: Colours.warText }
                            AppSVGImage {
                                objectName: "rankArrow" + index
                                anchors.verticalCenter: parent.verticalCenter
                                visible: index === 0
                                width: 12
                                height: 12
                                source: "qrc:/assets/icons/small_arrow_up.svg"
                            }
                        }
                        WarAvatar { anchors.verticalCenter: parent.verticalCenter; name: modelData.name; width: 44; height: 44 }
                        Text { anchors.verticalCenter: parent.verticalCenter; width: parent.width - 170; text: modelData.name; elide: Text.ElideRight; font: Theme.font(14, 700); color: Colours.warText }
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            Image { objectName: "pointsStar" + index; width: 20; height: 20; source: "qrc:/assets/icons/gold_star.png"; fillMode: Image.PreserveAspectFit; mipmap: true }
                            TextWithBorder { anchors.verticalCenter: parent.verticalCenter; size: 14; text: "70" }
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: winner.open() }
                }
            }
        }
    }

    Dialog {
        id: winner
        objectName: "winnerTribeDialog"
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
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 120
                    height: 32
                    radius: 16
                    color: Colours.warLoss
                    Text { anchors.centerIn: parent; text: qsTr("Defeat"); font: Theme.font(14, 800); color: Colours.onAccent }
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
}
