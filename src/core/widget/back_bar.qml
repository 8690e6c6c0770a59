import QtQuick
import Tamsel

// A page's app bar: the shared back button and an optional centred title. The button closes
// the page unless `action` is given; it is also reached with Tab and pressed with Return or
// Space.
Rectangle {
    id: root
    property string title
    property var action: null

    implicitHeight: 56
    color: Theme.appBarBackground

    DefaultBackButton {
        id: back
        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        action: root.action
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Back")
        Keys.onReturnPressed: activate()
        Keys.onSpacePressed: activate()

        Rectangle { // the keyboard focus
            z: -1
            anchors.centerIn: parent
            width: 40
            height: 40
            radius: 20
            color: Theme.colors.primaryTint
            visible: back.activeFocus
        }
    }
    Text {
        anchors.centerIn: parent
        width: parent.width - 2 * 56
        visible: root.title.length > 0
        text: root.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font: Theme.appBarTitle.font
        color: Theme.appBarTitle.color
    }
}
