import QtQuick
import Tamsel

// A champion's cups in the list: the number and the yellow cup.
Row {
    id: root
    property int cups: 0
    spacing: 4
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.cups
        textFormat: Text.PlainText
        font: Theme.font(13, 700)
        color: Colours.championPoints
    }
    AppSVGImage {
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        source: "qrc:/assets/icons/yellow_cup.svg"
    }
}
