import QtQuick
import Tamsel

// The app bar's back button: closes the route unless `onPressedAction` is given.
Item {
    id: button

    property var onPressedAction: null
    property color color: Theme.appBarForeground
    property real size: 24

    objectName: "defaultBackButton"
    implicitWidth: 48
    implicitHeight: 48

    Text {
        anchors.centerIn: parent
        // The arrow points to the start side of the current direction.
        text: TamselApp.rightToLeft ? "\u2192" : "\u2190"
        textFormat: Text.PlainText
        font.pixelSize: button.size
        color: button.color
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.onPressedAction ? button.onPressedAction() : Context.popRoute()
    }
}
