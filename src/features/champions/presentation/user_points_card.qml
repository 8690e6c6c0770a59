import QtQuick
import Tamsel

// A small badge of experience points.
Rectangle {
    id: root
    property int points: 0
    width: row.implicitWidth + 20
    height: 32
    radius: 16
    color: Theme.colors.cardBackground
    border.color: Theme.dividerColor
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "\uD83D\uDD25"
            font: Theme.font(14, 400)
        }
        Text {
            objectName: "pointsValue"
            anchors.verticalCenter: parent.verticalCenter
            text: root.points + " XP"
            textFormat: Text.PlainText
            font: Theme.font(14, 700)
            color: "#1BC5CF"
        }
    }
}
