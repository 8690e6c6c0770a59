import QtQuick
import Tamsel

// The tip card's title row: "Did you know ?" in bold on the card's dark ink.
Row {
    id: root
    property color color: Colours.tipTitle
    spacing: 6

    Text {
        objectName: "doYouKnowTitle"
        text: qsTr("Did you know ?")
        textFormat: Text.PlainText
        font: Theme.font(14, 700)
        color: root.color
    }
}
