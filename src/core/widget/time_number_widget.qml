import QtQuick
import Tamsel

// One unit of a countdown: the dark grey number in a rounded light card and the unit's name
// under it. Shows what it is given and nothing else.
Column {
    id: root
    property string value
    property string label
    spacing: 6

    Rectangle {
        objectName: "timeNumberBox"
        width: ScreenUtil.w(56)
        height: width
        radius: ScreenUtil.r(10)
        color: Colours.timeNumberBox
        anchors.horizontalCenter: parent.horizontalCenter
        Text {
            objectName: "timeNumberValue"
            anchors.centerIn: parent
            text: root.value
            textFormat: Text.PlainText
            font: Theme.font(20, 700)
            color: Colours.timeNumber
        }
    }
    Text {
        objectName: "timeNumberLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.label
        textFormat: Text.PlainText
        font: Theme.font(14, 400)
        color: Theme.textTheme.bodyMedium.color
    }
}
