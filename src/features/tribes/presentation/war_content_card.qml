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
    border.color: "#A5CFD1"
    Rectangle {
        id: band
        width: parent.width
        height: 44
        radius: 12
        color: "#F5FEFF"
        Text {
            anchors.centerIn: parent
            text: root.title
            font: Theme.font(15, 800)
            color: "#3D3D3D"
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
