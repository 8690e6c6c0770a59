import QtQuick
import QtQuick.Controls
import Tamsel

// An entry of a chat message's options menu: its icon (24 px) and its label in a row. A hidden
// entry takes no room.
MenuItem {
    id: root
    property url iconSource

    height: visible ? implicitHeight : 0
    contentItem: Row {
        spacing: 12
        AppSVGImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: root.iconSource
            tint: Colours.text
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            font: Theme.font(14, 500)
            color: Colours.text
        }
    }
}
