import QtQuick
import Tamsel

// The tribe's tag in a bordered box, with the button that copies it.
Rectangle {
    id: root
    property string identifier
    signal copyTapped()

    height: 36
    radius: 8
    color: "transparent"
    border.color: Colours.brandAccent
    Text {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 10
        text: qsTr("Tribe Id: %1").arg(root.identifier)
        textFormat: Text.PlainText
        font: Theme.font(13, 600)
        color: Theme.colors.strongText
    }
    AppSVGImage {
        objectName: "copyIdentifier"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 10
        width: 18
        height: 18
        source: "qrc:/assets/icons/copy.svg"
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Copy")
        Accessible.onPressAction: root.copyTapped()
        MouseArea { anchors.fill: parent; onClicked: root.copyTapped() }
    }
}
