import QtQuick
import QtQuick.Controls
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

    WinnerTribeDialog {
        id: winner
        objectName: "winnerTribeDialog"
    }
}
