import QtQuick
import Tamsel

// A task's cups: the number with the yellow cup in a bordered pill.
Rectangle {
    id: root
    property string cups
    property color textColor: Theme.textTheme.bodyMedium.color
    implicitWidth: cupsRow.implicitWidth + 16
    implicitHeight: 26
    radius: 13
    color: "transparent"
    border.color: Colours.challengePointsBorder
    Row {
        id: cupsRow
        anchors.centerIn: parent
        spacing: 4
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.cups
            textFormat: Text.PlainText
            font: Theme.font(12, 700)
            color: root.textColor
        }
        AppSVGImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            source: "qrc:/assets/icons/yellow_cup.svg"
        }
    }
}
