import QtQuick
import Tamsel

// The link attached to a post: its title, underlined; a tap gives `tapped()`, and the page
// opens the link outside the application.
Text {
    id: root
    signal tapped()
    objectName: "postLink"
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignLeft
    font.family: Theme.fontFamily
    font.pixelSize: 14
    font.underline: true
    color: Theme.primaryColor
    elide: Text.ElideRight
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: root.tapped()
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
