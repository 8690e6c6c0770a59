import QtQuick
import Tamsel

// A bookmark's page: "Page Number", " : ", then the page.
Text {
    property int page: 0

    objectName: "bookmarkSubtitle"
    text: qsTr("Page Number") + " : " + page
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignLeft
    font: Theme.textTheme.bodySmall.font
    color: Theme.textTheme.bodySmall.color
}
