import QtQuick
import Tamsel

// The tribes' back button: a yellow arrow to the leading edge that closes the page.
Rectangle {
    id: root
    signal tapped()
    width: 40
    height: 40
    radius: 20
    color: Colours.inviteButton
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Back")
    Accessible.onPressAction: root.tapped()

    DirectionalIcon {
        anchors.centerIn: parent
        back: true
        width: 18
        height: 18
        tint: Colours.textOnLight
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
