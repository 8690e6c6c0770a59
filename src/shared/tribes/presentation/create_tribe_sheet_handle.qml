import QtQuick
import Tamsel

// The tribe sheet's head: on the card colour, with its top corners rounded, the back arrow that
// closes the sheet and the title (the same when a tribe is edited).
Rectangle {
    id: root
    signal back()

    implicitHeight: 64
    radius: 25
    color: Colours.tribeSurface
    // Only the top corners are round: the lower half is square.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height / 2
        color: parent.color
    }
    Row {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        TribeArrowButton {
            anchors.verticalCenter: parent.verticalCenter
            back: true
            tint: Colours.tribeText
            name: qsTr("Back")
            onTapped: root.back()
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Create Your Own Tribe")
            font: Theme.font(16, 700)
            color: Colours.tribeText
        }
    }
}
