import QtQuick
import Tamsel

// One figure of the statistics card on the primary colour's gradient: its icon, the value
// and its title.
Rectangle {
    id: root
    property string title
    property string value
    property url icon
    property alias valueName: valueText.objectName

    implicitHeight: 84
    radius: 12
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.primaryColor }
        GradientStop { position: 1; color: Colours.statisticsCardShade }
    }
    Column {
        anchors.centerIn: parent
        spacing: 4
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 22; height: 22
            source: root.icon
            sourceSize: Qt.size(44, 44)
            fillMode: Image.PreserveAspectFit
        }
        Text {
            id: valueText
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.value
            textFormat: Text.PlainText
            font: Theme.font(18, 800)
            color: Colours.onAccent
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.title
            textFormat: Text.PlainText
            font: Theme.font(12, 500)
            color: Colours.onAccent
        }
    }
}
