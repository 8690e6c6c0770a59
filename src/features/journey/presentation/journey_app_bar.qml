import QtQuick
import Tamsel

// The journey map's bar: the back button and the title, over the map's background.
Item {
    id: root
    implicitHeight: 56

    DefaultBackButton {
        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        color: Colours.journeyText
    }
    Text {
        anchors.centerIn: parent
        text: qsTr("Journey")
        textFormat: Text.PlainText
        font: Theme.font(18, 700)
        color: Colours.journeyText
    }
}
