import QtQuick
import Tamsel

// The war flow's card: a title band over its content.
Rectangle {
    id: root
    property string title
    default property alias content: body.data
    implicitHeight: band.height + body.implicitHeight + 16
    radius: 12
    color: "transparent"
    border.color: Colours.warContentBorder
    Rectangle {
        id: band
        width: parent.width
        height: 44
        radius: 12
        color: Colours.warCard
        // Square where it meets the content.
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
        Text {
            anchors.centerIn: parent
            text: root.title
            font: Theme.font(15, 800)
            color: Colours.warText
        }
    }
    Column {
        id: body
        y: band.height + 8
        x: 8
        width: parent.width - 16
        spacing: 8
    }
}
