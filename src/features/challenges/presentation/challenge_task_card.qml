import QtQuick
import Tamsel

// One task: the done circle, the text, the link when it has one, the "difficult" badge, the
// cups and, for the member's own tasks, the options button (Edit, Delete). A press goes to the holder, which
// decides (closed season, already done) and marks it.
Rectangle {
    id: root
    property string text
    property string link
    property int cups: 3
    property bool difficult: false
    property bool completed: false
    property bool additional: false
    signal pressed()
    signal linkClicked()
    signal editClicked()
    signal deleteClicked()

    readonly property color textColor: root.completed ? Colours.challengeDoneText
                                       : (root.difficult ? Colours.challengeText : Theme.textTheme.bodyMedium.color)

    implicitHeight: content.implicitHeight + 24
    radius: 12
    color: Theme.cardColor
    border.width: root.difficult ? 1.5 : 1
    border.color: root.difficult ? Colours.difficultChallengeBorder : Theme.dividerColor
    gradient: root.difficult ? difficultFill : null
    Gradient {
        id: difficultFill
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Colours.difficultChallengeGlow }
        GradientStop { position: 1; color: Colours.onAccent }
    }

    Accessible.role: Accessible.CheckBox
    Accessible.name: root.text
    Accessible.checked: root.completed

    Accessible.onPressAction: root.pressed()
    MouseArea { anchors.fill: parent; onClicked: root.pressed() }

    Row {
        id: content
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 10

        Rectangle {
            objectName: "selectionCircle"
            width: 24
            height: 24
            radius: 12
            anchors.top: parent.top
            color: root.completed ? Theme.primaryColor : "transparent"
            border.width: 2
            border.color: root.completed ? Theme.primaryColor : Colours.challengeDoneBorder
            Text {
                anchors.centerIn: parent
                visible: root.completed
                text: "✓"
                font: Theme.font(13, 700)
                color: Colours.onAccent
            }
        }

        Column {
            width: parent.width - 34
            spacing: 8
            Text {
                objectName: "taskText"
                width: parent.width
                text: root.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.font(14, 500)
                color: root.textColor
            }
            Text {
                objectName: "taskLink"
                visible: root.link !== ""
                width: parent.width
                text: root.link
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font: Theme.font(12, 400)
                color: Colours.challengeDuration
                Accessible.role: Accessible.Link
                Accessible.name: text
                Accessible.onPressAction: root.linkClicked()
                MouseArea { anchors.fill: parent; onClicked: root.linkClicked() }
            }
            Row {
                spacing: 8
                Rectangle {
                    visible: root.difficult
                    width: difficultRow.implicitWidth + 16
                    height: 26
                    radius: 13
                    color: Colours.challengePointsBackground
                    Row {
                        id: difficultRow
                        anchors.centerIn: parent
                        spacing: 3
                        AppSVGImage {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 14
                            source: "qrc:/assets/icons/power_bolt.svg"
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("difficult challenge")
                            textFormat: Text.PlainText
                            font: Theme.font(11, 700)
                            color: Colours.challengePoints
                        }
                    }
                }
                Rectangle {
                    objectName: "taskCups"
                    width: cupsRow.implicitWidth + 16
                    height: 26
                    radius: 13
                    color: "transparent"
                    border.color: Colours.challengePointsBorder
                    Row {
                        id: cupsRow
                        anchors.centerIn: parent
                        spacing: 4
                        Text {
                            text: root.cups
                            textFormat: Text.PlainText
                            font: Theme.font(12, 700)
                            color: root.difficult ? Colours.challengeTaskText : Theme.textTheme.bodyMedium.color
                        }
                        Image {
                            width: 14
                            height: 14
                            anchors.verticalCenter: parent.verticalCenter
                            source: "qrc:/assets/icons/yellow_cup.svg"
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                }
                ChallengeOptionsButton {
                    visible: root.additional
                    anchors.verticalCenter: parent.verticalCenter
                    onEditChosen: root.editClicked()
                    onDeleteChosen: root.deleteClicked()
                }
            }
        }
    }
}
