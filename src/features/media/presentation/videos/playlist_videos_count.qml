import QtQuick
import Tamsel

// How many videos a playlist holds, on a dark rounded tag over its cover's corner.
Rectangle {
    id: root
    property string text

    width: count.implicitWidth + 12
    height: 22
    radius: 6
    color: Colours.pictureShade
    Text {
        id: count
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        font: Theme.font(12, 500)
        color: Colours.onAccent
    }
}
