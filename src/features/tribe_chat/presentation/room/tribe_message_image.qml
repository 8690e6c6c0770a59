import QtQuick
import Tamsel

// A message's picture; a tap opens it full screen. (A mouse area: it takes the press, so the
// bubble under it does not open the message's options as well.)
CachedImage {
    id: root
    signal opened()

    objectName: "messageImage"
    height: width * 0.75
    borderRadius: 8
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Open the picture")
    Accessible.onPressAction: root.opened()
    MouseArea {
        anchors.fill: parent
        onClicked: root.opened()
    }
}
