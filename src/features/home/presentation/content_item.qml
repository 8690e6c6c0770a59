import QtQuick
import Tamsel

// One entry of the content section: an icon beside its title.
Rectangle {
    id: root
    property string title
    property url icon
    signal tapped()

    height: 64
    radius: 14
    color: Qt.alpha(Theme.primaryColor, 0.12)
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.tapped()

    Column {
        anchors.centerIn: parent
        spacing: 4
        AppSVGImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 24
            height: 24
            source: root.icon
            tint: Theme.primaryColor
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.title
            textFormat: Text.PlainText
            font: Theme.font(13, 700)
            color: Theme.textTheme.bodyMedium.color
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
