import QtQuick
import Tamsel

// The round button that starts a new note.
Rectangle {
    id: root
    signal tapped()

    width: 56
    height: 56
    radius: 28
    color: Theme.primaryColor
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Add note")
    Accessible.onPressAction: root.tapped()

    AppSVGImage {
        anchors.centerIn: parent
        width: 28
        height: 28
        source: "qrc:/assets/icons/add_promise_floating_icon_button.svg"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
