import QtQuick
import Tamsel

// A shortcut card of the follow-up section and the counter page: a picture over its title.
Rectangle {
    id: root
    property string title
    property url icon
    signal tapped()

    height: 96
    radius: 14
    color: Theme.cardColor
    border.color: Qt.alpha(Theme.primaryColor, 0.25)
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.tapped()

    Column {
        anchors.centerIn: parent
        spacing: 8
        AppSVGImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: 36
            source: root.icon
            tint: Theme.primaryColor
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.title
            textFormat: Text.PlainText
            font: Theme.font(14, 700)
            color: Theme.textTheme.bodyMedium.color
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
