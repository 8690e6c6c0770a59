import QtQuick
import Tamsel

// A page kind's title and icon on a box in its lightest tint.
Rectangle {
    id: root
    property string title
    property string icon
    property color accent: Colours.dayPageAccent
    property color tint: Colours.onAccent

    implicitHeight: 56
    radius: 14
    color: tint

    Row {
        anchors.centerIn: parent
        spacing: 10
        AppSVGImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            source: root.icon.length > 0 ? "qrc:/" + root.icon : ""
        }
        Text {
            objectName: "pageTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            font: Theme.font(17, 700)
            color: root.accent
        }
    }
}
