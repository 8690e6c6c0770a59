import QtQuick
import Tamsel

// One posting condition: its number in white on a filled accent circle of 40, then its text.
Row {
    id: root
    property int number: 1
    property string text
    spacing: 12
    Rectangle {
        width: 40; height: 40; radius: 20
        color: Colours.brandAccent
        Text { anchors.centerIn: parent; text: root.number; font: Theme.font(20, 700); color: Colours.onAccent }
    }
    Text {
        width: root.width - 52
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        lineHeight: 1.8
        font: Theme.font(14, 500)
        color: Theme.textTheme.bodyMedium.color
    }
}
