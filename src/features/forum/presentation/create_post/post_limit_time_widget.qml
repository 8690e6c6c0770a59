import QtQuick
import Tamsel

// The days, hours and minutes until posting is possible again, as counted when shown.
Row {
    id: root
    property var timeLeft: [0, 0, 0]
    objectName: "limitTime"
    spacing: 10
    TimeSectorWidget { value: root.timeLeft[0]; label: qsTr("Days") }
    TimeSectorWidget { value: root.timeLeft[1]; label: qsTr("Hours") }
    TimeSectorWidget { value: root.timeLeft[2]; label: qsTr("Minutes") }
}
