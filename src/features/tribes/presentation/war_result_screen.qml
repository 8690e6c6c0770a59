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
            spacing: 12
            Rectangle {
                width: parent.width
                height: 120
                radius: 12
                color: Colours.warPanel
                Column {
                    anchors.centerIn: parent
                    spacing: 8
                    TextWithBorder { anchors.horizontalCenter: parent.horizontalCenter; text: sample.ourTribe }
                    TextWithBorder { anchors.horizontalCenter: parent.horizontalCenter; text: "الحرب الحالية : 2" }
                    WarScoreWidget { anchors.horizontalCenter: parent.horizontalCenter }
                }
            }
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
                        Text { anchors.verticalCenter: parent.verticalCenter; text: String(index + 1); font: Theme.font(16, 800); color: Colours.warText }
                        WarAvatar { anchors.verticalCenter: parent.verticalCenter; name: modelData.name; width: 44; height: 44 }
                        Text { anchors.verticalCenter: parent.verticalCenter; width: parent.width - 170; text: modelData.name; elide: Text.ElideRight; font: Theme.font(14, 700); color: Colours.warText }
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            Image { width: 20; height: 20; source: "qrc:/assets/icons/star.png"; fillMode: Image.PreserveAspectFit }
                            Text { text: "70"; font: Theme.font(14, 800); color: Colours.warText }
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
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 32
                radius: 16
                color: Colours.warLoss
                Text { anchors.centerIn: parent; text: qsTr("Defeat"); font: Theme.font(14, 800); color: Colours.onAccent }
            }
            Rectangle {
                width: parent.width
                height: 110
                radius: 12
                color: "transparent"
                border.color: Colours.warDraw
                border.width: 3
                Column {
                    anchors.centerIn: parent
                    spacing: 6
                    TextWithBorder { anchors.horizontalCenter: parent.horizontalCenter; text: sample.enemyTribe }
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: "1500"; font: Theme.font(20, 800); color: Colours.warDraw }
                }
            }
        }
    }
}
