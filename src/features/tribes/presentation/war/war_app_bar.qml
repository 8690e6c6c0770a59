import QtQuick
import Qt5Compat.GraphicalEffects
import Tamsel

// The top bar of the war screens: rounded at the bottom, on a soft shadow, with the back
// arrow and the title.
Item {
    id: root
    property string title
    width: parent ? parent.width : 360
    height: 64
    z: 1

    DropShadow {
        anchors.fill: bar
        source: bar
        verticalOffset: 2
        radius: 6
        samples: 13
        color: Theme.cardShadowColor
    }
    Rectangle {
        id: bar
        objectName: "warAppBar"
        anchors.fill: parent
        radius: 20
        color: Colours.warCard
        Rectangle { width: parent.width; height: 20; color: parent.color }
    }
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
