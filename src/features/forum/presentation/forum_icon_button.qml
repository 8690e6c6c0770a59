import QtQuick
import Tamsel

// A round icon button of the forum's bars: the icon (optionally tinted) centred in a circle.
Item {
    id: root
    property url icon
    property real size: 32
    property color iconTint: "transparent"
    property string accessibleName
    signal tap()

    implicitWidth: size
    implicitHeight: size
    opacity: enabled ? 1 : 0.4

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: if (root.enabled) root.tap()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.alpha(Theme.primaryColor, 0.1)
    }
    AppSVGImage {
        anchors.centerIn: parent
        width: root.size * 0.55
        height: width
        source: root.icon
        tint: root.iconTint
    }
    MouseArea { anchors.fill: parent; enabled: root.enabled; onClicked: root.tap() }
}
