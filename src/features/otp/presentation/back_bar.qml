import QtQuick
import Tamsel

// An app bar with only the back button, which closes the page.
Item {
    id: root
    height: 56

    Rectangle {
        id: button
        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 20
        color: activeFocus ? Theme.colors.primaryTint : "transparent"
        activeFocusOnTab: true

        Accessible.role: Accessible.Button
        Accessible.name: L.t("Back", "رجوع")
        Keys.onReturnPressed: Context.popRoute()
        Keys.onSpacePressed: Context.popRoute()

        Text {
            anchors.centerIn: parent
            // The arrow points to where the pages came from.
            text: root.LayoutMirroring.enabled ? "\u2192" : "\u2190"
            font: Theme.font(22, 700)
            color: Theme.textTheme.titleLarge.color
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: Context.popRoute()
        }
    }
}
