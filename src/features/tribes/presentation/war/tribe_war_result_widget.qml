import QtQuick
import Tamsel

// The tribe's standing in the war: its badge, its name and the war's number, and its score.
Column {
    id: root
    property string tribeName

    objectName: "tribeWarResult"
    spacing: 8
    TribeImageBadge { anchors.horizontalCenter: parent.horizontalCenter; size: 72 }
    TextWithBorder { anchors.horizontalCenter: parent.horizontalCenter; text: root.tribeName }
    TextWithBorder { anchors.horizontalCenter: parent.horizontalCenter; text: "الحرب الحالية : 2" }
    ScoreWidget { anchors.horizontalCenter: parent.horizontalCenter }
}
