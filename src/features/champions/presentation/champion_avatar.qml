import QtQuick
import Tamsel

// A champion's picture in a circle (the initial when there is none).
Rectangle {
    id: root
    property string picture
    property string name
    radius: width / 2
    color: Qt.alpha(Colours.brandAccent, 0.2)
    clip: true
    Text {
        anchors.centerIn: parent
        visible: root.picture === ""
        text: root.name.length > 0 ? root.name.charAt(0) : ""
        textFormat: Text.PlainText
        font: Theme.font(18, 700)
        color: Colours.brandAccentStrong
    }
    CachedImage {
        anchors.fill: parent
        visible: root.picture !== ""
        imageUrl: root.picture
        circle: true
    }
}
