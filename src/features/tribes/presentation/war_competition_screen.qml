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
    header: WarAppBar { title: page.title }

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
            Rectangle {
                width: parent.width
                height: 150
                radius: 12
                color: Colours.warPanel
                Row {
                    anchors.centerIn: parent
                    spacing: 24
                    Repeater {
                        model: [sample.ourTribe, sample.enemyTribe]
                        Column {
                            required property string modelData
                            spacing: 8
                            Text { anchors.horizontalCenter: parent.horizontalCenter; text: modelData; font: Theme.font(15, 800); color: Colours.warHighlight }
                            WarScoreWidget { anchors.horizontalCenter: parent.horizontalCenter }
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
            WarContentCard {
                width: parent.width
                title: qsTr("Competing members")
                Repeater {
                    model: sample.members
                    Row {
                        required property var modelData
                        required property int index
                        width: parent.width
                        spacing: 8
                        WarAvatar { name: modelData.name; width: 48; height: 48 }
                        Text { anchors.verticalCenter: parent.verticalCenter; width: parent.width - 48 - 40 - 130 - 24; text: modelData.name; elide: Text.ElideRight; font: Theme.font(14, 800); color: Colours.onAccent }
                        Image { anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40; source: "qrc:/assets/icons/swords.png"; fillMode: Image.PreserveAspectFit }
                        StartWarButton {
                            objectName: "attackButton" + index
                            anchors.verticalCenter: parent.verticalCenter
                            width: 130
                            height: 44
                            title: qsTr("Attack")
                            onTapped: Context.pushNamed("/members-competition")
                        }
                    }
                }
            }
        }
    }
}
