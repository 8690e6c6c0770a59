import QtQuick
import Tamsel

// The tribe asked to join: its name in white on the teal-to-green band.
Rectangle {
    id: root
    property string name
    height: 44
    radius: 5
    gradient: Gradient {
        GradientStop { position: 0; color: Colours.tribeGradientStart }
        GradientStop { position: 1; color: Colours.tribeGradientEnd }
    }
    Text {
        objectName: "joinTribeName"
        anchors.centerIn: parent
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        text: root.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: Theme.font(16, 800)
        color: Colours.onAccent
    }
}
