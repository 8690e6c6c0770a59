import QtQuick
import Tamsel

// One badge of the badges sheet: its picture; a tap chooses it.
Item {
    id: root
    property string icon
    property int index
    signal chosen()

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Badge %1").arg(index + 1)
    Accessible.onPressAction: root.chosen()
    CachedImage {
        anchors.fill: parent
        imageUrl: root.icon
        fit: Image.PreserveAspectFit
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.chosen()
    }
}
