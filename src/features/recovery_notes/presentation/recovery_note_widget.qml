import QtQuick
import Tamsel

// One listed note: a rounded card with the date badge and the title.
Rectangle {
    id: root
    property string title
    property string dayName
    property string dayMonth
    signal tapped()

    height: Math.max(badge.height, titleText.implicitHeight) + 24
    radius: 16
    color: Theme.cardColor
    border.width: 1
    border.color: Theme.dividerColor
    Accessible.role: Accessible.Button
    Accessible.name: root.title
    Accessible.onPressAction: root.tapped()

    NoteDateBadge {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        dayName: root.dayName
        dayMonth: root.dayMonth
    }
    Text {
        id: titleText
        objectName: "noteTitle"
        anchors.left: badge.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        font: Theme.font(14, 700)
        color: Theme.textTheme.bodyMedium.color
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
