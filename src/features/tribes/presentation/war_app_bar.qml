import QtQuick
import Tamsel

// The top bar of the war screens: the back arrow and the title.
Rectangle {
    id: root
    property string title
    width: parent ? parent.width : 360
    height: 64
    radius: 20
    color: Colours.warCard
    Rectangle { width: parent.width; height: 20; color: parent.color }
    Row {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12
        YellowBackArrow {
            anchors.verticalCenter: parent.verticalCenter
            onTapped: Context.popRoute()
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            font: Theme.font(18, 800)
            color: Colours.warText
        }
    }
}
