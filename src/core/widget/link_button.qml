import QtQuick
import Tamsel

// A text button in the primary colour; reachable with Tab, pressed with Enter or Space.
Text {
    id: root

    signal clicked()

    textFormat: Text.PlainText
    font: Theme.font(14, 700)
    color: Theme.primaryColor
    topPadding: 6
    bottomPadding: 6
    activeFocusOnTab: true
    // Without a caption there is nothing to press (nor to focus, nor to read).
    visible: text.length > 0

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.clicked()

    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Keys.onSpacePressed: root.clicked()

    // The keyboard focus.
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 3
        width: parent.width
        height: 1
        color: root.color
        visible: root.activeFocus
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -4
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
