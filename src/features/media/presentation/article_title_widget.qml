import QtQuick
import Tamsel

// An article's title over the bottom of its picture: white, at most two lines (the title and
// a line break), over a vertical gradient of three shades at 30 % so that it reads on any
// picture.
Item {
    id: root
    property string title
    // The rounding of the card's bottom corners, which the shade follows.
    property real bottomRadius: 0

    objectName: "articleTitleWidget"

    // The shade's top edge stays square: its rounded top lies above the clip.
    Item {
        anchors.fill: parent
        clip: true
        Rectangle {
            y: -root.bottomRadius
            width: parent.width
            height: parent.height + root.bottomRadius
            radius: root.bottomRadius
            gradient: Gradient {
                GradientStop { position: 0.0; color: Colours.articleTitleShadeTop }
                GradientStop { position: 0.4; color: Colours.articleTitleShadeMiddle }
                GradientStop { position: 1.0; color: Colours.articleTitleShadeBottom }
            }
        }
    }
    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        // The title followed by a line break.
        text: root.title + "\n"
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Colours.onAccent
        font: Theme.font(14, 700)
    }
}
