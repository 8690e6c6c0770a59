import QtQuick
import Tamsel

// One entry of the comment menu.
Rectangle {
    id: root
    property string text
    property bool busy: false
    signal tap()

    width: parent ? parent.width : 300
    height: visible ? 44 : 0
    radius: 8
    color: tapArea.pressed ? Qt.alpha(Theme.primaryColor, 0.08) : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.tap()

    Text {
        anchors.verticalCenter: parent.verticalCenter
        x: 8
        width: parent.width - 16
        text: root.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        font: Theme.font(14, 500)
        color: Theme.textTheme.bodyMedium.color
    }
    AppSpinner {
        anchors.verticalCenter: parent.verticalCenter
        x: Localization.rightToLeft ? 8 : parent.width - width - 8
        size: 18
        visible: root.busy
        color: Theme.primaryColor
    }
    MouseArea { id: tapArea; anchors.fill: parent; onClicked: root.tap() }
}
