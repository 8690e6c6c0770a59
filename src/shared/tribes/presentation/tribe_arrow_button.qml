import QtQuick
import Tamsel

// An arrow that is a button: the back arrow (to the leading edge) or the forward one.
Item {
    id: root
    property bool back: false
    property color tint: Colours.onAccent
    property string name
    signal tapped()
    width: 24
    height: 24
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: root.tapped()
    DirectionalIcon {
        anchors.fill: parent
        back: root.back
        tint: root.tint
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -10
        onClicked: root.tapped()
    }
}
