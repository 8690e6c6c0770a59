import QtQuick
import Tamsel

// The author's name: "Anonymous" for an anonymous promise, else the name the card was given
// (which reads "User Name" for an author without one).
Text {
    property bool anonymous: false
    property string name
    objectName: "authorName"
    text: anonymous ? qsTr("Anonymous") : name
    textFormat: Text.PlainText
    font: Theme.font(14, 700)
    color: Theme.textTheme.bodyMedium.color
}
