import QtQuick
import Tamsel

// The band heading the tribe form.
Rectangle {
    implicitHeight: 56
    radius: 10
    color: Colours.tribeFormField
    Text {
        anchors.centerIn: parent
        width: parent.width - 24
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTr("Create Your Own Tribe And Lead Your Members To Glory")
        font: Theme.font(14, 700)
        color: Colours.tribeText
    }
}
