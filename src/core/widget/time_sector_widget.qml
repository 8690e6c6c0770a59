import QtQuick
import Tamsel

// One unit of a clock: the number in a rounded box and its unit label under it.
Column {
    id: root
    property int value: 0
    property string label
    spacing: 4

    Rectangle {
        width: ScreenUtil.w(58)
        height: ScreenUtil.w(52)
        radius: 10
        color: Qt.alpha(Theme.primaryColor, 0.2)
        anchors.horizontalCenter: parent.horizontalCenter
        Text {
            objectName: "sectorValue"
            anchors.centerIn: parent
            text: root.value
            textFormat: Text.PlainText
            font: Theme.font(ScreenUtil.sp(20), 700)
            color: Theme.textTheme.bodyMedium.color
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.label
        textFormat: Text.PlainText
        font: Theme.font(ScreenUtil.sp(12), 400)
        color: Theme.textTheme.bodyMedium.color
    }
}
