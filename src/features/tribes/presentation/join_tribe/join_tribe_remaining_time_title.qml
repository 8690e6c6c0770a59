import QtQuick
import Tamsel

// The line over the time-left countdown.
Text {
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    text: qsTr("You can request to join this tribe after")
    font: Theme.font(14, 700)
    color: Colours.warText
}
