import QtQuick
import Tamsel

// An article's title over the bottom of its picture: white, at most two lines, over a
// vertical gradient of three shades at 30 % so that it reads on any picture.
Item {
    id: root
    property string title

    objectName: "articleTitleWidget"

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(1, 1, 1, 0.0) }
            GradientStop { position: 0.4; color: Qt.rgba(0.12, 0.27, 0.28, 0.3) }
            GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.3) }
        }
    }
    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        text: root.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: "white"
        font: Theme.font(14, 700)
    }
}
