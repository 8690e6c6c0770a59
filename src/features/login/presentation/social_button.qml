import QtQuick
import Tamsel

// A round card with a provider's mark; reachable with Tab.
Rectangle {
    id: root

    property url icon
    property string label
    // A one-colour mark (Apple's) drawn in this colour; transparent keeps the mark's colours.
    property color iconTint: "transparent"

    signal clicked()

    width: 56
    height: 56
    radius: 28
    color: Theme.cardColor
    border.width: activeFocus ? 2 : 1
    border.color: activeFocus ? Theme.primaryColor : Theme.dividerColor
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Keys.onSpacePressed: root.clicked()

    AppSVGImage {
        anchors.centerIn: parent
        width: 26
        height: 26
        source: root.icon
        tint: root.iconTint
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
