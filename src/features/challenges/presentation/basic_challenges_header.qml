import QtQuick
import Tamsel

// "Basic Challenges" and, at the end, the pill that adds a task of the member's own.
Item {
    id: root
    signal newChallengeClicked()

    implicitHeight: newTask.height

    Text {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Basic Challenges")
        textFormat: Text.PlainText
        font: Theme.font(16, 700)
        color: Theme.textTheme.bodyMedium.color
    }
    Rectangle {
        id: newTask
        objectName: "newTaskButton"
        anchors.right: parent.right
        width: newTaskRow.implicitWidth + 28
        height: 34
        radius: 17
        color: Theme.primaryColor
        Accessible.role: Accessible.Button
        Accessible.name: newTaskText.text
        Row {
            id: newTaskRow
            anchors.centerIn: parent
            spacing: 4
            AppSVGImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                source: "qrc:/assets/icons/add_plus.svg"
                tint: Colours.onAccent
            }
            Text {
                id: newTaskText
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("New Challenge")
                textFormat: Text.PlainText
                font: Theme.font(13, 700)
                color: Colours.onAccent
            }
        }
        Accessible.onPressAction: root.newChallengeClicked()
        MouseArea { anchors.fill: parent; onClicked: root.newChallengeClicked() }
    }
}
