import QtQuick
import Tamsel

// A rounded outlined button with an icon (22 × 22) and a label, 5 apart.
Rectangle {
    id: root
    property url icon
    property string label
    property color borderColor: Theme.primaryColor
    property color textColor: Theme.textTheme.bodySmall.color
    signal tap()

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: root.tap()

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 16
    radius: 12
    color: "transparent"
    border.width: 2
    border.color: borderColor

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        AppSVGImage { width: 22; height: 22; source: root.icon; anchors.verticalCenter: parent.verticalCenter }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textFormat: Text.PlainText
            font: Theme.font(14, 400)
            color: root.textColor
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
