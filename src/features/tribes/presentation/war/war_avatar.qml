import QtQuick
import Tamsel

// A sample member's round photo in a white ring.
Item {
    id: root
    property string photo
    width: 56
    height: 56
    CachedImage {
        objectName: "warAvatarPhoto"
        anchors.fill: parent
        // The sample photo is one of the application's own pictures.
        localPicture: root.photo
        circle: true
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: Colours.warAvatarBorder
        border.width: 2
    }
}
