import QtQuick
import Tamsel

// The podium: second, first and third in reading order (the first in the middle, raised);
// the row follows the page's mirroring, as the counter's champions podium does.
Rectangle {
    id: root
    property var users: []
    implicitHeight: 230
    radius: 16
    color: Theme.cardColor
    border.color: Theme.dividerColor

    Column {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10
        Row {
            spacing: 8
            Image {
                width: 20; height: 20
                source: "qrc:/assets/icons/challenges_nav_icon.svg"
                sourceSize: Qt.size(40, 40)
            }
            Text {
                text: "قائمة أعلى أداء"
                textFormat: Text.PlainText
                font: Theme.font(15, 700)
                color: Theme.textTheme.bodyMedium.color
            }
        }
        Row {
            id: podium
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Repeater {
                // Reading order: second (when there is one), first, third (when there is one).
                model: root.users.length >= 2 ? (root.users.length >= 3 ? [1, 0, 2] : [1, 0]) : (root.users.length === 1 ? [0] : [])
                delegate: Column {
                    required property int modelData
                    readonly property var user: root.users[modelData]
                    objectName: "podiumPlace" + (modelData + 1)
                    width: 96
                    spacing: 4
                    topPadding: modelData === 0 ? 0 : 24
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: modelData === 0 ? 72 : 60
                        height: width
                        radius: width / 2
                        color: [Colours.goldMedal, Colours.silverMedal, Colours.bronzeMedal][modelData]
                        CachedImage {
                            anchors.centerIn: parent
                            width: parent.width - 6; height: width
                            circle: true
                            imageUrl: user.picture
                            localPicture: user.picture !== "" ? "" : "qrc:/assets/images/profile_place_holder.png"
                        }
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: user.name !== "" ? user.name : "متحدي"
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: Theme.font(12, 700)
                        color: Theme.textTheme.bodyMedium.color
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: "#" + (modelData + 1)
                        font: Theme.font(12, 800)
                        color: [Colours.goldText, Colours.silverText, Colours.bronzeText][modelData]
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: cupsRow.implicitWidth + 16
                        height: 22
                        radius: 11
                        color: Colours.rankBadgeBackground
                        border.color: Colours.rankBadgeBorder
                        Row {
                            id: cupsRow
                            anchors.centerIn: parent
                            spacing: 3
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: user.cups
                                textFormat: Text.PlainText
                                font: Theme.font(11, 700)
                                color: Colours.rankBadgeText
                            }
                            AppSVGImage {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 13
                                height: 13
                                source: "qrc:/assets/icons/yellow_cup.svg"
                            }
                        }
                    }
                }
            }
        }
    }
}
