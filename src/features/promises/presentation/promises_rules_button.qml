import QtQuick
import Tamsel

// The amber notice that leads to the posting rules.
Rectangle {
    id: root
    signal tap()
    objectName: "promisesRulesButton"
    height: 44
    radius: 10
    color: Colours.promiseNoteBackground
    border.color: Colours.promiseNoteAccent
    Accessible.role: Accessible.Button
    Accessible.name: rulesText.text
    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        spacing: 8
        Rectangle { width: 10; height: 10; radius: 5; color: Colours.promiseNoteAccent; anchors.verticalCenter: parent.verticalCenter }
        Text {
            id: rulesText
            text: qsTr("Revise the rules well before publishing")
            textFormat: Text.PlainText
            font: Theme.font(13, 600)
            color: Colours.promiseNoteText
        }
    }
    Accessible.onPressAction: root.tap()
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
