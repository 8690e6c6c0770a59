import QtQuick
import Tamsel

// A white icon button of the player's controls.
Item {
    id: root
    property url icon
    property string label
    signal tap()
    implicitWidth: 40
    implicitHeight: 40
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: root.tap()
    AppSVGImage { anchors.centerIn: parent; width: 26; height: 26; source: root.icon; tint: Colours.onAccent }
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
