import QtQuick
import Tamsel

// A best tribe's rank in a round badge: gold, silver and bronze for the first three.
Rectangle {
    id: root
    property int rank: 1

    width: 28
    height: 28
    radius: 14
    color: [Colours.firstTribe, Colours.secondTribe, Colours.thirdTribe][rank - 1] || Colours.tribeInfoBox
    Text { anchors.centerIn: parent; text: String(root.rank); textFormat: Text.PlainText; font: Theme.font(13, 700); color: Colours.textOnLight }
}
