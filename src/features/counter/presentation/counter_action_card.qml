import QtQuick
import Tamsel

// A row card of the counter page: icon, title, and a chevron; a tap opens its page.
Rectangle {
    id: root
    property string title
    property url icon
    signal tapped()

    width: parent ? parent.width : 300
    height: ScreenUtil.h(56)
    radius: 12
    color: Theme.colors.cardBackground
    border.width: 1
    border.color: Theme.dividerColor

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.tapped()

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        AppSVGImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: root.icon
            tint: Theme.primaryColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            font: Theme.font(15, 600)
            color: Theme.textTheme.bodyMedium.color
        }
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        text: WidgetKit.isEnglish ? "\u203A" : "\u2039"
        font: Theme.font(22, 700)
        color: Theme.hintColor
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
