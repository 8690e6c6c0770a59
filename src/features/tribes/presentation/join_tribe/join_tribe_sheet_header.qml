import QtQuick
import Tamsel

// The join request's header: rounded at the top, the back arrow and "Join Request".
Rectangle {
    id: root
    signal back()
    height: 64
    radius: 25
    color: Colours.tribeSurface
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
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
            text: qsTr("Join Request")
            font: Theme.font(16, 700)
            color: Colours.tribeText
        }
    }
}
