import QtQuick
import Tamsel

// The centred arrow that shows all of a category's rows or only the first four.
Item {
    id: root
    property bool expanded: false
    signal tap()
    width: parent ? parent.width : 360
    height: visible ? 36 : 0
    Accessible.role: Accessible.Button
    Accessible.name: expanded ? qsTr("Show less") : qsTr("Show all")
    Accessible.onPressAction: root.tap()
    AppSVGImage {
        anchors.centerIn: parent
        width: 22
        height: 22
        source: "qrc:/assets/icons/chevron_forward.svg"
        rotation: root.expanded ? -90 : 90
        tint: Colours.brandAccent
    }
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
