import QtQuick
import Tamsel

// How a war ended for the user's tribe, as a pill: won, lost or drawn.
Rectangle {
    id: root
    enum Result { Victor, Defeat, Withdraw }
    property int result: ResultIndicatorWidget.Result.Victor

    width: 120
    height: 32
    radius: 16
    color: result === ResultIndicatorWidget.Result.Victor ? Colours.warWin
         : result === ResultIndicatorWidget.Result.Defeat ? Colours.warLoss : Colours.warDraw
    Text {
        objectName: "resultIndicatorText"
        anchors.centerIn: parent
        text: root.result === ResultIndicatorWidget.Result.Victor ? qsTr("Victor")
            : root.result === ResultIndicatorWidget.Result.Defeat ? qsTr("Defeat") : qsTr("Withdraw")
        font: Theme.font(14, 800)
        color: Colours.onAccent
    }
}
