import QtQuick
import Tamsel

// The app-bar back button: a back arrow (size 20 unless given, the theme's colour unless
// given). A tap runs `action` when one is given; else, when told to `goHome`, switches the main
// layout to Home and then closes the route; else only closes the route.
Item {
    id: root
    property var action: null
    property color color: Theme.appBarForeground
    property real size: 20
    property bool goHome: false

    objectName: "defaultBackButton"
    implicitWidth: 48
    implicitHeight: 48
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Back")
    Accessible.onPressAction: root.activate()

    DirectionalIcon {
        objectName: "backArrow"
        anchors.centerIn: parent
        width: ScreenUtil.r(root.size)
        height: ScreenUtil.r(root.size)
        back: true
        tint: root.color
    }
    DefaultBackAction { id: closing }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activate()
    }

    function activate() {
        if (root.action)
            root.action()
        else
            closing.run(root.goHome)
    }
}
