import QtQuick
import Tamsel

// Swipe to act: what it wraps follows a sideways drag towards the trailing side (at most 100
// away), a drag that ends beyond 30 that way emits `action()`, and the child goes back to its
// place in every case (WidgetKit.dragShift and dragRunsAction). Taps are not its own: a tap
// emits `tap()` and still reaches what lies under the finger.
//
// It either wraps its child, or fills an item and moves that one (`target`), so that an item
// with handlers and content of its own gets the gesture without being wrapped:
//     Rectangle { id: bubble; DragWidget { anchors.fill: parent; target: bubble } }
Item {
    id: root
    default property alias content: holder.data
    // What follows the drag: the wrapped child unless another item is named.
    property Item target: holder
    // The target's sideways shift now: 0 but while a drag is on.
    readonly property real shift: drag.active ? WidgetKit.dragShift(drag.moved, rightToLeft) : 0
    // The trailing side is the left one in a mirrored (right-to-left) layout.
    readonly property bool rightToLeft: LayoutMirroring.enabled
    signal action()
    signal tap()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        width: root.width
        height: root.height
    }

    Translate {
        id: follow
        x: root.shift
    }
    // (Said once here: the target's own transform is the swipe's.)
    onTargetChanged: if (target) target.transform = follow
    Component.onCompleted: if (target) target.transform = follow

    DragHandler {
        id: drag
        objectName: "dragWidgetHandler"
        target: null
        yAxis.enabled: false
        // How far the pointer has moved sideways since the press, and where the last drag ended.
        readonly property real moved: centroid.scenePosition.x - centroid.scenePressPosition.x
        property real ended: 0
        property bool cancelled: false
        onActiveChanged: {
            if (active) {
                cancelled = false
                return
            }
            if (!cancelled && WidgetKit.dragRunsAction(ended, root.rightToLeft))
                root.action()
        }
        onMovedChanged: if (active) ended = moved
        // A drag taken over by another gesture (the list scrolling) has not ended here.
        onCanceled: cancelled = true
    }
    TapHandler {
        onTapped: root.tap()
    }
}
