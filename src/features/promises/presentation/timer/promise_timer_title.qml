import QtQuick
import Tamsel

// "You can add a promise after", over the countdown.
Text {
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    text: qsTr("You can add a promise after")
    textFormat: Text.PlainText
    font: Theme.font(16, 700)
    color: Theme.textTheme.bodyMedium.color
}
