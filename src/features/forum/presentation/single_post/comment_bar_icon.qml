import QtQuick
import Tamsel

// A plain icon of the comment bar that acts on a tap.
Item {
    id: root
    property url icon
    property color tint: "transparent"
    property string accessibleName
    signal tap()
    implicitWidth: 32
    implicitHeight: 32
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: if (root.enabled) root.tap()
    AppSVGImage {
        anchors.centerIn: parent
        width: 26
        height: 26
        source: root.icon
        tint: root.tint
    }
    MouseArea { anchors.fill: parent; enabled: root.enabled; onClicked: root.tap() }
}
