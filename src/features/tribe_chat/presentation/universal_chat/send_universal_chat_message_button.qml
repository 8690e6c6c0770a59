import QtQuick
import Tamsel

// The universal chat's send button: the arrow, or a spinner while a message goes.
Rectangle {
    id: root
    property bool sending: false
    signal tapped()

    objectName: "universalSendButton"
    width: 42
    height: 42
    radius: 21
    color: Colours.composerField
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Send")
    Accessible.onPressAction: root.tapped()
    AppSpinner {
        anchors.centerIn: parent
        size: 20
        color: Colours.brandAccent
        visible: root.sending
    }
    DirectionalIcon {
        anchors.centerIn: parent
        width: 18
        height: 18
        visible: !root.sending
        tint: Colours.brandAccent
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
