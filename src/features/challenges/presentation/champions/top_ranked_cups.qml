import QtQuick
import Tamsel

// A podium place's cups: the number and a cup on a white, 80 % opaque pill.
Rectangle {
    id: root
    property int cups: 0
    implicitWidth: cupsRow.implicitWidth + 16
    implicitHeight: 22
    radius: height / 2
    color: Colours.rankBadgeBackground
    Row {
        id: cupsRow
        anchors.centerIn: parent
        spacing: 3
        Text {
            objectName: "topRankedCupsValue"
            anchors.verticalCenter: parent.verticalCenter
            text: root.cups
            textFormat: Text.PlainText
            font: Theme.font(11, 700)
            color: Colours.rankBadgeText
        }
        AppSVGImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 13
            height: 13
            source: "qrc:/assets/icons/yellow_cup.svg"
        }
    }
}
