import QtQuick
import QtQuick.Controls
import Tamsel

// The war is announced: the opponent's name, the crossed swords over the two camps with each
// tribe's badge and name, and "Compete", which goes on to the confrontation list.
Dialog {
    id: announcement
    WarSample { id: sample }
    PopupAccessibleName { popup: announcement; name: qsTr("War Announcement") }
    modal: true
    anchors.centerIn: parent
    width: Math.min(parent.width - 32, 420)
    padding: 16
    background: Rectangle { radius: 16; color: Colours.warCard }
    contentItem: Column {
        spacing: 16
        // The title over the rows picture.
        Item {
            width: parent.width
            height: 48
            Image {
                objectName: "announcementRows"
                anchors.fill: parent
                source: "qrc:/assets/images/rows_bg.svg"
                sourceSize: Qt.size(width * 2, height * 2)
                fillMode: Image.Stretch
            }
            Text {
                anchors.centerIn: parent
                text: qsTr("War Announcement")
                font: Theme.font(18, 800)
                color: Colours.warText
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("War Announced With %1").arg(sample.enemyTribe)
            font: Theme.font(14, 700)
            color: Colours.warText
        }
        // The crossed swords over the two camps, each tribe's badge and name on its side.
        Column {
            width: parent.width
            AnimatedImage {
                id: swords
                objectName: "announcementSwords"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72
                height: 72
                source: "qrc:/assets/gifs/swords.gif"
                fillMode: Image.PreserveAspectFit
                playing: swordsGate.running
                PlaybackGate { id: swordsGate; target: swords }
            }
            Image {
                id: camps
                objectName: "announcementTribes"
                width: parent.width
                height: width * 0.4
                source: "qrc:/assets/images/vs_tribes.png"
                fillMode: Image.Stretch
                mipmap: true
                // The user's camp (teal) at the reading edge.
                mirror: LayoutMirroring.enabled
                Repeater {
                    model: [sample.ourTribe, sample.enemyTribe]
                    Column {
                        required property string modelData
                        required property int index
                        readonly property bool leftCamp: (index === 0) !== LayoutMirroring.enabled
                        // Over the picture's two badge frames.
                        x: (leftCamp ? 0.227 : 0.773) * camps.width - width / 2
                        y: camps.height * 0.18
                        width: camps.width * 0.4
                        spacing: 4
                        TribeImageBadge { anchors.horizontalCenter: parent.horizontalCenter; size: camps.height * 0.467 }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: modelData
                            font: Theme.font(13, 800)
                            color: Colours.warHighlight
                        }
                    }
                }
            }
        }
        StartWarButton {
            objectName: "competeButton"
            width: parent.width
            height: 56
            title: "Compete"
            onTapped: {
                announcement.close()
                Context.pushNamed("/war-competition")
            }
        }
    }
}
