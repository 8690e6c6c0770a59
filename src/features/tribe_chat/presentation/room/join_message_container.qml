import QtQuick
import Tamsel

// A join request's text in a white rounded box as wide as the text (at most `maxWidth`).
Rectangle {
    id: root
    property string text
    property real maxWidth

    objectName: "joinRequestText"
    width: Math.min(requestText.implicitWidth, maxWidth - 16) + 16
    height: requestText.height + 16
    radius: 8
    color: Colours.onAccent
    Text {
        id: requestText
        x: 8
        y: 8
        width: parent.width - 16
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.font(13, 400)
        color: Colours.textOnLight
    }
}
