import QtQuick
import Tamsel

// The universal chat's header: the back arrow, which leads to the tribes, and the title.
Rectangle {
    id: root
    property string title

    height: 64
    color: Theme.appBarBackground
    YellowBackArrow {
        id: back
        objectName: "backButton"
        width: 48
        height: parent.height
        anchors.left: parent.left
        onTapped: Context.pushReplacementNamed("/tribes")
    }
    UniversalChatTitle {
        anchors.left: back.right
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        height: 44
        title: root.title
    }
}
