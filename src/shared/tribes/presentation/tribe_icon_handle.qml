import QtQuick
import Tamsel

// The badges sheet's head: the back arrow and the centred title.
Item {
    id: root
    signal back()

    implicitHeight: 56
    TribeArrowButton {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        back: true
        name: qsTr("Back")
        onTapped: root.back()
    }
    Text {
        anchors.centerIn: parent
        text: qsTr("Pick Icon")
        font: Theme.font(16, 700)
        color: Colours.onAccent
    }
}
