import QtQuick
import QtQuick.Controls
import Tamsel

// Who won the war: the two tribes on the scoreboard with how it ended for the user's, and the
// winner's card with its badge and name, its points and the winner's picture.
Dialog {
    id: winner
    WarSample { id: sample }
    PopupAccessibleName { popup: winner; name: qsTr("War Result") }
    modal: true
    anchors.centerIn: parent
    width: Math.min(parent.width - 32, 420)
    background: Rectangle { radius: 16; color: Colours.warCard }
    contentItem: Column {
        spacing: 12
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("War Result"); font: Theme.font(18, 800); color: Colours.warText }
        WarResultWidget {
            width: parent.width
            leftName: sample.ourTribe
            rightName: sample.enemyTribe
            result: ResultIndicatorWidget.Result.Defeat
        }
        WarWinnerCard {
            width: parent.width
            tribeName: sample.enemyTribe
            points: "1500"
        }
    }
}
