import QtQuick
import Tamsel

// One task of the duel: its text, its points and a round check box that the check mark fills
// while the task is done; a tap asks to flip it.
Rectangle {
    id: task
    property string text
    property int number
    property bool done: false
    signal flipped()

    height: 52
    radius: 8
    color: Colours.warPanel
    Accessible.role: Accessible.CheckBox
    Accessible.checked: done
    Accessible.name: text
    Accessible.onPressAction: task.flipped()
    Row {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8
        Text { anchors.verticalCenter: parent.verticalCenter; width: parent.width - 60 - 36 - 16; text: task.text; elide: Text.ElideRight; font: Theme.font(13, 700); color: Colours.warTaskPoints }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Image { objectName: "taskStar" + task.number; width: 18; height: 18; source: "qrc:/assets/icons/gold_star.png"; fillMode: Image.PreserveAspectFit; mipmap: true }
            Text { text: "10"; font: Theme.font(13, 800); color: Colours.onAccent }
        }
        Rectangle {
            objectName: "taskCheck" + task.number
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            radius: 15
            color: Colours.onAccent
            Image { objectName: "taskCheckMark" + task.number; anchors.fill: parent; visible: task.done; source: "qrc:/assets/icons/check_mark.png"; fillMode: Image.PreserveAspectFit; mipmap: true }
            MouseArea { anchors.fill: parent; onClicked: task.flipped() }
        }
    }
}
