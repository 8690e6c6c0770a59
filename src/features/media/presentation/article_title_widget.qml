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
            GradientStop { position: 0.0; color: Colours.articleTitleShadeTop }
            GradientStop { position: 0.4; color: Colours.articleTitleShadeMiddle }
            GradientStop { position: 1.0; color: Colours.articleTitleShadeBottom }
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
        color: Colours.onAccent
        font: Theme.font(14, 700)
    }
}
