import QtQuick
import Tamsel

// The time left until the war ends, on a white band.
Rectangle {
    height: 40
    color: Colours.onAccent
    Text {
        anchors.centerIn: parent
        text: "الوقت المتبقى لنهاية الحرب 24h  50m  20s"
        font: Theme.font(14, 800)
        color: Colours.warLoss
    }
}
