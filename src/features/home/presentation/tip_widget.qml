import QtQuick
import Tamsel

// The tip of the day; a tap draws another one. Nothing while the tips load, when they could
// not be loaded or when there is none.
Item {
    id: root
    property HomeCubit home
    signal tapped()

    visible: home !== null && home.tipVisible
    width: parent ? parent.width : 360
    height: visible ? card.height : 0

    MessageWidget {
        id: card
        objectName: "tipCard"
        width: parent.width
        message: root.home ? root.home.tipText : ""
        Accessible.role: Accessible.Button
        Accessible.name: message
        Accessible.onPressAction: root.tapped()
        MouseArea { anchors.fill: parent; onClicked: root.tapped() }
    }
}
