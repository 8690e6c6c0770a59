import QtQuick
import Tamsel

// Days, hours and minutes of a MinuteCountdown in three boxes spaced evenly, in the text
// direction (in Arabic the days stand at the right). `ended` comes once, from the
// countdown, when all three reach zero.
Item {
    id: root
    property MinuteCountdown countdown: null

    signal ended()

    implicitWidth: ScreenUtil.w(260)
    implicitHeight: row.implicitHeight

    Connections {
        target: root.countdown
        function onEnded() { root.ended() }
    }

    Row {
        id: row
        // Evenly around: half a gap at each end, a whole one between the boxes.
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Math.max(ScreenUtil.w(8), (root.width - daysBox.width - hoursBox.width - minutesBox.width) / 3)

        TimeNumberWidget {
            id: daysBox
            objectName: "countdownDays"
            value: root.countdown ? String(root.countdown.days) : "0"
            label: qsTr("Days")
        }
        TimeNumberWidget {
            id: hoursBox
            objectName: "countdownHours"
            value: root.countdown ? String(root.countdown.hours) : "0"
            label: qsTr("Hours")
        }
        TimeNumberWidget {
            id: minutesBox
            objectName: "countdownMinutes"
            value: root.countdown ? String(root.countdown.minutes) : "0"
            label: qsTr("Minutes")
        }
    }
}
