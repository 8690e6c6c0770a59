import QtQuick
import Tamsel

// A tribe's location and the cups it asks of a member, side by side on light cyan.
Rectangle {
    id: root
    property string location
    property string requiredCups
    height: infoRow.implicitHeight + 24
    radius: 10
    color: Colours.tribeInfoBox
    Row {
        id: infoRow
        x: 12
        y: 12
        width: parent.width - 24
        Repeater {
            model: [
                { label: qsTr("Location"), value: root.location, name: "tribeLocation" },
                { label: qsTr("Required Cups"), value: root.requiredCups, name: "tribeRequiredCups" }
            ]
            Column {
                required property var modelData
                width: parent.width / 2
                spacing: 4
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData.label
                    font: Theme.font(12, 400)
                    color: Colours.textOnLight
                }
                Text {
                    objectName: modelData.name
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData.value
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.font(14, 700)
                    color: Colours.textOnLight
                }
            }
        }
    }
}
