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
    // Only a difficult task has an outline, in gold.
    border.width: root.difficult ? 1.5 : 0
    border.color: Colours.difficultChallengeBorder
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

        SelectionCircle {
            objectName: "selectionCircle"
            anchors.top: parent.top
            isCompleted: root.completed
        }

        Column {
            width: parent.width - 34
            spacing: 8
            Text {
                objectName: "taskText"
                width: parent.width
                // The task and its link start at the reading edge, whatever their script.
                horizontalAlignment: Text.AlignLeft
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
                horizontalAlignment: Text.AlignLeft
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
            // The badge of a difficult task, the cups and, on the member's own tasks, the options.
            Row {
                anchors.left: parent.left
                spacing: 8
                DifficutChallengeIndicator {
                    visible: root.difficult
                }
                ChallengeCupsWidget {
                    objectName: "taskCups"
                    cups: root.cups
                    textColor: root.difficult ? Colours.challengeTaskText : Theme.textTheme.bodyMedium.color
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
