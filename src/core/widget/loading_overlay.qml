import QtQuick
import Tamsel

// Its children, and while `isLoading` a black barrier at opacity 0.8 that swallows every
// tap, with the loading mark on top.
Item {
    id: root
    default property alias content: holder.data
    property bool isLoading: false

    Item { id: holder; anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        visible: root.isLoading
        color: Colours.loadingScrim
        MouseArea { anchors.fill: parent; hoverEnabled: true; preventStealing: true }
        AppLoading {}
    }
}
