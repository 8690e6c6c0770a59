import QtQuick
import Tamsel

// Swipe to act: what it wraps follows a sideways drag towards the trailing side (at most 100
// away), a drag that ends beyond 30 that way emits `action()`, and the child goes back to its
// place in every case (WidgetKit.dragShift and dragRunsAction). Taps are not its own: a tap
// emits `tap()` and goes on to what lies under the finger, a long press too.
//
// The gesture is a mouse area's, over the wrapped child (a tap or a long press goes on to the
// child's mouse areas and those under it): it has only the presses that nothing above it took,
// so a press on a sheet or menu over it never moves it. Named as `target`, an item keeps the
// buttons it draws above the widget to themselves.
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
    readonly property real shift: area.dragging ? WidgetKit.dragShift(area.moved, rightToLeft) : 0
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

    MouseArea {
        id: area
        objectName: "dragWidgetArea"
        anchors.fill: parent
        propagateComposedEvents: true
        // How far the pointer has moved sideways since the press, in the window.
        property real pressedAt: 0
        property real moved: 0
        property bool dragging: false
        // Whether the press that just ended was a drag (its click is then no tap).
        property bool wasDrag: false
        onPressed: (mouse) => {
            pressedAt = mapToItem(null, mouse.x, mouse.y).x
            moved = 0
            dragging = false
            wasDrag = false
        }
        onPositionChanged: (mouse) => {
            moved = mapToItem(null, mouse.x, mouse.y).x - pressedAt
            if (!dragging && WidgetKit.dragStarted(moved))
                dragging = true
        }
        onReleased: {
            wasDrag = dragging
            dragging = false
            if (wasDrag && WidgetKit.dragRunsAction(moved, root.rightToLeft))
                root.action()
        }
        // A press taken over by another gesture (the list scrolling) has not ended here.
        onCanceled: {
            dragging = false
            moved = 0
        }
        onClicked: (mouse) => {
            if (wasDrag)
                return
            root.tap()
            mouse.accepted = false
        }
        onPressAndHold: (mouse) => { mouse.accepted = dragging }
    }

    Translate {
        id: follow
        x: root.shift
    }
    // (Said once here: the target's own transform is the swipe's.)
    onTargetChanged: if (target) target.transform = follow
    Component.onCompleted: if (target) target.transform = follow
}
