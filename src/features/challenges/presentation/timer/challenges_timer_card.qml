import QtQuick
import Tamsel

// The countdown's card: the days, hours and minutes left, on a light wash of the primary
// colour.
Rectangle {
    id: root
    property MinuteCountdown countdown: null
    property alias rowName: row.objectName

    implicitHeight: row.implicitHeight + 24
    radius: 14
    color: Qt.alpha(Theme.primaryColor, 0.08)

    ChallengesTimerRow {
        id: row
        x: 12
        y: 12
        width: parent.width - 24
        countdown: root.countdown
    }
}
