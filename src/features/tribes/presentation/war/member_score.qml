import QtQuick
import Tamsel

// One side of a duel: the member's round photo, his name and his score.
Column {
    id: root
    property string name
    property string photo

    spacing: 6
    WarAvatar { anchors.horizontalCenter: parent.horizontalCenter; photo: root.photo; width: 80; height: 80 }
    Item { width: 1; height: 18 }
    Text { anchors.horizontalCenter: parent.horizontalCenter; text: root.name; font: Theme.font(14, 800); color: Colours.onAccent }
    ScoreWidget { anchors.horizontalCenter: parent.horizontalCenter; scale: 0.8 }
}
