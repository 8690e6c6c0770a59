import QtQuick
import Tamsel

// A voice note: its length; the player of the room plays it.
Row {
    id: root
    property string url
    property string durationText
    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: L.t("Voice Message", "رسالة صوتية") + " " + durationText

    Rectangle {
        width: 32
        height: 32
        radius: 16
        color: Theme.primaryColor
        Text {
            anchors.centerIn: parent
            text: "▶"
            color: "white"
            font.pixelSize: 14
        }
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.durationText
        font.pixelSize: 12
        color: Theme.darkMode ? "white" : "black"
    }
}
