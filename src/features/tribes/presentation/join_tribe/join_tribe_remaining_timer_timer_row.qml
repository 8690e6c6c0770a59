import QtQuick
import QtQuick.Layouts
import Tamsel

// Days, hours, minutes and seconds left, in four boxes with the space spread between them.
RowLayout {
    id: root
    // The one-second countdown the boxes read.
    property JoinCountdown countdown: null

    spacing: 0
    TimeNumberWidget { objectName: "countdownDays"; value: root.countdown ? root.countdown.dayText : ""; label: qsTr("Days") }
    Item { Layout.fillWidth: true }
    TimeNumberWidget { objectName: "countdownHours"; value: root.countdown ? root.countdown.hourText : ""; label: qsTr("Hours") }
    Item { Layout.fillWidth: true }
    TimeNumberWidget { objectName: "countdownMinutes"; value: root.countdown ? root.countdown.minuteText : ""; label: qsTr("Minutes") }
    Item { Layout.fillWidth: true }
    TimeNumberWidget { objectName: "countdownSeconds"; value: root.countdown ? root.countdown.secondText : ""; label: qsTr("Seconds") }
}
