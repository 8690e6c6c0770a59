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
            // The header: the battle ground picture, the bar, the two tribes' scores on the
            // scoreboard and the time left.
            Item {
                objectName: "competitionHeader"
                width: parent.width
                height: Math.max(page.height * 0.4, headerColumn.implicitHeight)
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
                    WarAppBar { title: page.title }
                    // The two tribes on the scoreboard, each one's score under its end.
                    Column {
                        objectName: "tribesScore"
                        x: 16
                        width: parent.width - 32
                        spacing: 8
                        WarScoreboard {
                            width: parent.width
                            leftName: sample.ourTribe
                            rightName: sample.enemyTribe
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
                    Rectangle {
                        width: parent.width
                        height: 40
                        color: Colours.onAccent
                        Text {
                            anchors.centerIn: parent
                            text: "الوقت المتبقى لنهاية الحرب 24h  50m  20s"
                            font: Theme.font(14, 800)
                            color: Colours.warLoss
                        }
                    }
                }
            }
            WarContentCardWithTitle {
                x: 16
                width: parent.width - 32
                title: qsTr("Competing members")
                Repeater {
                    model: sample.members
                    Row {
                        required property var modelData
                        required property int index
                        width: parent.width
                        spacing: 8
                        Column {
                            width: parent.width - 40 - 130 - 16
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            WarAvatar { anchors.horizontalCenter: parent.horizontalCenter; name: modelData.name; width: 44; height: 44 }
                            TextWithBorder { anchors.horizontalCenter: parent.horizontalCenter; size: 13; text: modelData.name }
                        }
                        Image {
                            objectName: "attackVersus" + index
                            anchors.verticalCenter: parent.verticalCenter
                            width: 40
                            height: 40
                            source: "qrc:/assets/icons/versus.png"
                            fillMode: Image.PreserveAspectFit
                            mipmap: true
                        }
                        StartWarButton {
                            objectName: "attackButton" + index
                            anchors.verticalCenter: parent.verticalCenter
                            width: 130
                            height: 48
                            title: qsTr("Attack")
                            onTapped: Context.pushNamed("/members-competition")
                        }
                    }
                }
            }
        }
    }
}
