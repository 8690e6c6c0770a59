import QtQuick
import Tamsel

// The shadowed card of the time-left dialog, 16 from what is above and below it: the title
// over the countdown row.
Item {
    id: root
    property JoinCountdown countdown: null
    readonly property alias title: titleLine.text

    height: timerCard.height + 32
    CardShadows {
        anchors.fill: timerCard
        source: timerCard
    }
    Rectangle {
        id: timerCard
        objectName: "remainingTimeCard"
        y: 16
        width: parent.width
        height: card.implicitHeight + 32
        radius: 8
        color: Colours.warCard
        Column {
            id: card
            x: 24
            y: 16
            width: parent.width - 48
            spacing: 12
            JoinTribeRemainingTimeTitle {
                id: titleLine
                width: parent.width
            }
            JoinTribeRemainingTimerTimerRow {
                width: parent.width
                countdown: root.countdown
            }
        }
    }
}
