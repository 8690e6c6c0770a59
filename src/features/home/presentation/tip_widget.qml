import QtQuick
import Tamsel

// The tip of the day; a tap draws another one. A placeholder while the tips load, the
// failure with a "Retry" that loads the tips again, nothing without tips.
Item {
    id: root
    property HomeCubit home
    signal tapped()

    readonly property bool loading: home !== null && home.loading
    readonly property bool failed: home !== null && home.failed

    visible: home !== null && (home.tipVisible || loading || failed)
    width: parent ? parent.width : 360
    height: !visible ? 0 : loading ? placeholder.height + 36 : failed ? error.height + 36 : card.height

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
    CardErrorView {
        id: error
        objectName: "tipError"
        visible: root.failed
        x: 14
        y: 18
        width: parent.width - 28
        height: implicitHeight
        message: root.home ? root.home.errorMessage : ""
        onRetry: root.home.loadTips()
    }
    MessageWidget {
        id: card
        objectName: "tipCard"
        visible: !root.loading && !root.failed
        width: parent.width
        message: root.home ? root.home.tipText : ""
        Accessible.role: Accessible.Button
        Accessible.name: message
        Accessible.onPressAction: root.tapped()
        MouseArea { anchors.fill: parent; onClicked: root.tapped() }
    }
}
