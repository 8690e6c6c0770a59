import QtQuick
import Tamsel

// Under the own-tribe card: the tribe's location and the cups it asks of a new member.
Rectangle {
    id: root
    property string location
    property string requiredCups: "0"

    height: 64
    radius: 12
    color: Colours.tribeInfoBox
    Row {
        anchors.fill: parent
        anchors.margins: 10
        Column {
            width: parent.width / 2
            Text { text: qsTr("Location"); textFormat: Text.PlainText; font: Theme.font(12, 500); color: Colours.tribeInfoLabel }
            Text { text: root.location; textFormat: Text.PlainText; font: Theme.font(14, 700); color: Colours.textOnLight }
        }
        Column {
            width: parent.width / 2
            Text { text: qsTr("Required Cups"); textFormat: Text.PlainText; font: Theme.font(12, 500); color: Colours.tribeInfoLabel }
            Text { text: root.requiredCups; textFormat: Text.PlainText; font: Theme.font(14, 700); color: Colours.textOnLight }
        }
    }
}
