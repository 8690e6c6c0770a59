import QtQuick
import Tamsel

// A clock mark and a time text.
Row {
    id: root
    property string text
    spacing: 4
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: "\u25F7"
        font: Theme.font(12, 400)
        color: Theme.hintColor
    }
    Text {
        objectName: "notificationTime"
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        textFormat: Text.PlainText
        font: Theme.font(11, 400)
        color: Theme.hintColor
    }
}
