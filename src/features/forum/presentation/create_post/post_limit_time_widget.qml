import QtQuick
import Tamsel

// The days, hours and minutes until posting is possible again, as counted when shown.
Row {
    id: root
    property var left: [0, 0, 0]
    objectName: "limitTime"
    spacing: 10
    TimeSectorWidget { value: root.left[0]; label: qsTr("Days") }
    TimeSectorWidget { value: root.left[1]; label: qsTr("Hours") }
    TimeSectorWidget { value: root.left[2]; label: qsTr("Minutes") }
}
