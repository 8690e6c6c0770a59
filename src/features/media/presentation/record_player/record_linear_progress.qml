import QtQuick
import QtQuick.Controls
import Tamsel

// The session's progress: a thin white track without a thumb. Dragging moves only the shown
// value; the release seeks to it in whole seconds.
Slider {
    id: progress
    property RecordPlayerCubit cubit

    objectName: "recordProgress"
    from: 0
    to: cubit ? Math.max(1, Math.floor(cubit.durationMs / 1000)) : 1
    stepSize: 0
    live: true
    Accessible.name: qsTr("Position")
    readonly property real held: cubit ? Math.floor(cubit.positionMs / 1000) : 0
    onHeldChanged: if (!pressed) value = held
    Component.onCompleted: value = held
    onPressedChanged: if (!pressed && cubit) cubit.seek(value)
    handle: Item {}
    background: Item {
        x: progress.leftPadding
        y: progress.topPadding + progress.availableHeight / 2 - 1
        width: progress.availableWidth
        height: 2
        Rectangle { anchors.fill: parent; color: Colours.recordsTrack }
        Rectangle {
            width: progress.position * parent.width
            x: progress.mirrored ? parent.width - width : 0
            height: 2
            color: Colours.onAccent
        }
    }
}
