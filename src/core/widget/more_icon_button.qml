import QtQuick
import Tamsel

// The "more" icon button that opens an item's menu or sheet: the vertical dots (`iconSize`
// square, tinted `iconColor`) centred in a button `size` square. The press is the button's
// own: the row or card around it never hears it.
Item {
    id: root
    property real size: 32
    property real iconSize: 20
    property color iconColor: Theme.iconColor
    property url source: "qrc:/assets/icons/more_vertical.svg"
    property string accessibleName: qsTr("More options")
    signal tap()

    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.ButtonMenu
    Accessible.name: accessibleName
    Accessible.onPressAction: root.tap()

    AppSVGImage {
        objectName: "moreIcon"
        anchors.centerIn: parent
        width: root.iconSize
        height: root.iconSize
        source: root.source
        tint: root.iconColor
    }
    MouseArea {
        objectName: "moreIconArea"
        anchors.fill: parent
        onClicked: root.tap()
    }
}
