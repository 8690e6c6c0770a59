import QtQuick
import Tamsel

// A section button of the media page: filled with the accent colour when chosen, outlined
// otherwise; 40 high.
Rectangle {
    id: root
    property string label
    property url icon
    property bool chosen: false
    signal tap()

    readonly property color accent: Colours.brandAccent
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: chosen
    Accessible.onPressAction: root.tap()

    implicitHeight: 40
    radius: 12
    color: chosen ? accent : "transparent"
    border.width: 1.5
    border.color: accent

    Row {
        anchors.centerIn: parent
        spacing: 6
        AppSVGImage {
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            source: root.icon
            tint: root.chosen ? Colours.onAccent : root.accent
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textFormat: Text.PlainText
            font: Theme.font(14, 500)
            color: root.chosen ? Colours.onAccent : root.accent
        }
    }
    TapHandler { onTapped: root.tap() }
}
