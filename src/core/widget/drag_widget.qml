import QtQuick
import Tamsel

// Swipe to act: the child follows a drag towards the trailing side (at most 100); a drag
// that ends beyond 30 emits `action()`. The child always returns to its place.
Item {
    id: root
    default property alias content: holder.data
    readonly property real offset: holder.x === 0 ? 0 : Math.abs(holder.x)
    signal action()
    signal tap()

    // A screen reader presses to tap; the swipe's action is its second action.
    Accessible.role: Accessible.Button
    Accessible.onPressAction: root.tap()
    Accessible.onIncreaseAction: root.action()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    // The trailing side is the left one in a right-to-left layout.
    readonly property int towardsTrailing: Qt.application.layoutDirection === Qt.RightToLeft
                                           || LayoutMirroring.enabled ? -1 : 1

    Item {
        id: holder
        width: root.width
        height: root.height
        Behavior on x { enabled: !drag.pressed; NumberAnimation { duration: 150 } }
    }
    MouseArea {
        id: drag
        anchors.fill: parent
        property real startX: 0
        property real distance: 0
        onPressed: (mouse) => { startX = mouse.x; distance = 0 }
        onPositionChanged: (mouse) => {
            distance = (mouse.x - startX) * root.towardsTrailing
            holder.x = WidgetKit.dragOffset(distance) * root.towardsTrailing
        }
        onReleased: {
            holder.x = 0
            if (WidgetKit.dragTriggers(distance))
                root.action()
        }
        onCanceled: holder.x = 0
        onClicked: if (Math.abs(distance) < 1) root.tap()
    }
}
