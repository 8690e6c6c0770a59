import QtQuick
import Tamsel

// A grey pill with a picture and a number: a tribe's cups, or its members and capacity.
Rectangle {
    id: root
    property string text
    property url icon: "qrc:/assets/icons/outlined_cup.svg"
    property color iconTint: Colours.cupIcon

    implicitWidth: row.implicitWidth + 16
    implicitHeight: 28
    radius: height / 2
    color: Colours.cupsPill
    Accessible.name: text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        AppSVGImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: root.icon
            tint: root.iconTint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            font: Theme.font(13, 800)
            color: Colours.onAccent
        }
    }
}
