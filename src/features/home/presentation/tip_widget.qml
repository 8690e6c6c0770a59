import QtQuick
import Tamsel

// The tip of the day; a tap draws another one. A placeholder while the tips load; nothing
// when they could not be loaded or there is none.
Item {
    id: root
    property HomeCubit home
    signal tapped()

    readonly property bool loading: home !== null && home.loading

    visible: home !== null && (home.tipVisible || loading)
    width: parent ? parent.width : 360
    height: !visible ? 0 : loading ? placeholder.height + 36 : card.height

    ShimmerWidget {
        id: placeholder
        objectName: "tipPlaceholder"
        visible: root.loading
        x: 14
        y: 18
        width: parent.width - 28
        height: 90
        radius: 16
    }
    MessageWidget {
        id: card
        objectName: "tipCard"
        visible: !root.loading
        width: parent.width
        message: root.home ? root.home.tipText : ""
        Accessible.role: Accessible.Button
        Accessible.name: message
        Accessible.onPressAction: root.tapped()
        MouseArea { anchors.fill: parent; onClicked: root.tapped() }
    }
}
