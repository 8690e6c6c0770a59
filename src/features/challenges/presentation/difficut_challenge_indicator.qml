import QtQuick
import Tamsel

// The "difficult challenge" badge: a power bolt and its name on a dark pill.
Rectangle {
    id: root
    implicitWidth: difficultRow.implicitWidth + 16
    implicitHeight: 26
    radius: 13
    color: Colours.challengePointsBackground
    Row {
        id: difficultRow
        anchors.centerIn: parent
        spacing: 3
        AppSVGImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            source: "qrc:/assets/icons/power_bolt.svg"
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("difficult challenge")
            textFormat: Text.PlainText
            font: Theme.font(11, 700)
            color: Colours.challengePoints
        }
    }
}
