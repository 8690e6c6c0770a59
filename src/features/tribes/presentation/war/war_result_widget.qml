import QtQuick
import Tamsel

// The two tribes on the scoreboard and how the war ended for the user's.
Column {
    id: root
    property string leftName
    property string rightName
    property int result: ResultIndicatorWidget.Result.Defeat

    objectName: "warResultWidget"
    spacing: 8
    WarScoreboard {
        width: parent.width
        leftName: root.leftName
        rightName: root.rightName
    }
    ResultIndicatorWidget {
        objectName: "resultIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        result: root.result
    }
}
