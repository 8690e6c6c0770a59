import QtQuick
import QtQuick.Controls
import Tamsel

// "/members-competition": a duel of two sample members and the tasks each ticks off.
Page {
    id: page
    title: qsTr("Required Tasks")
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
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                Repeater {
                    model: [sample.members[1], null, sample.members[2]]
                    Column {
                        required property var modelData
                        width: 100
                        spacing: 6
                        WarAvatar { visible: modelData !== null; anchors.horizontalCenter: parent.horizontalCenter; name: modelData !== null ? modelData.name : ""; width: 64; height: 64 }
                        Text { visible: modelData !== null; anchors.horizontalCenter: parent.horizontalCenter; text: modelData !== null ? modelData.name : ""; font: Theme.font(14, 800); color: Colours.onAccent }
                        WarScoreWidget { visible: modelData !== null; anchors.horizontalCenter: parent.horizontalCenter; scale: 0.8 }
                        Image { visible: modelData === null; anchors.horizontalCenter: parent.horizontalCenter; width: 48; height: 48; source: "qrc:/assets/icons/swords.png"; fillMode: Image.PreserveAspectFit }
                        Text { visible: modelData === null; anchors.horizontalCenter: parent.horizontalCenter; text: "24h  50m  20s"; font: Theme.font(12, 800); color: Colours.warLoss }
                    }
                }
            }
            WarContentCard {
                width: parent.width
                title: page.title
                Repeater {
                    model: sample.tasks
                    Rectangle {
                        id: task
                        required property string modelData
                        required property int index
                        property bool done: false
                        width: parent.width
                        height: 52
                        radius: 8
                        color: Colours.warPanel
                        Accessible.role: Accessible.CheckBox
                        Accessible.checked: done
                        Accessible.name: modelData
                        Accessible.onPressAction: task.done = !task.done
                        Row {
                            anchors.fill: parent
                            anchors.margins: 8
                            spacing: 8
                            Text { anchors.verticalCenter: parent.verticalCenter; width: parent.width - 60 - 36 - 16; text: task.modelData; elide: Text.ElideRight; font: Theme.font(13, 700); color: Colours.warTaskPoints }
                            Row {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 2
                                Image { width: 18; height: 18; source: "qrc:/assets/icons/star.png"; fillMode: Image.PreserveAspectFit }
                                Text { text: "10"; font: Theme.font(13, 800); color: Colours.onAccent }
                            }
                            Rectangle {
                                objectName: "taskCheck" + task.index
                                anchors.verticalCenter: parent.verticalCenter
                                width: 30
                                height: 30
                                radius: 15
                                color: Colours.onAccent
                                Image { anchors.fill: parent; anchors.margins: 4; visible: task.done; source: "qrc:/assets/icons/check_ok.png"; fillMode: Image.PreserveAspectFit }
                                MouseArea { anchors.fill: parent; onClicked: task.done = !task.done }
                            }
                        }
                    }
                }
            }
        }
    }
}
