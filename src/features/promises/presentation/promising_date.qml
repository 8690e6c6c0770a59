import QtQuick
import Tamsel

// When a promise was written, as time ago, after a clock.
Row {
    property string text
    spacing: 4
    AppSVGImage {
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 14
        source: "qrc:/assets/icons/promises_time_icon.svg"
        tint: Theme.hintColor
    }
    Text {
        objectName: "promiseDate"
        anchors.verticalCenter: parent.verticalCenter
        text: parent.text
        textFormat: Text.PlainText
        font: Theme.font(11, 400)
        color: Theme.hintColor
    }
}
