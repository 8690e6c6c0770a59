import QtQuick
import QtQuick.Controls

// Brings a row of a chat list to the middle of the list: a row near by glides there over
// 500 ms (easing in and out), one far away is shown at once (gliding past thousands of rows
// would build every one of them on the way). The row then stays in the middle while the rows
// around it settle (the list reckons the height of a row it has not made, and a row made again
// from another message takes its own height a moment later) and while messages arrive, until
// the reader moves the list or the list goes elsewhere (release).
NumberAnimation {
    id: root
    required property ListView view
    // The row kept in the middle (-1: none).
    property int heldRow: -1

    target: view
    property: "contentY"
    duration: 500
    easing.type: Easing.BezierSpline
    easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]

    function show(row) {
        root.stop()
        root.heldRow = row
        const start = root.view.contentY
        root.view.positionViewAtIndex(row, ListView.Center)
        const end = root.view.contentY
        if (Math.abs(end - start) > root.view.height * 3)
            return
        root.view.contentY = start
        root.from = start
        root.to = end
        root.restart()
    }
    function release() {
        root.heldRow = -1
        root.stop()
    }
    // Puts the held row back in the middle once this pass of the layout is done.
    function hold() {
        if (root.heldRow < 0 || root.running)
            return
        if (root.heldRow >= root.view.count) {
            root.heldRow = -1 // the list was loaded again meanwhile
            return
        }
        root.view.positionViewAtIndex(root.heldRow, ListView.Center)
    }

    onFinished: Qt.callLater(root.hold)
    property Connections heldThrough: Connections {
        target: root.view
        function onContentHeightChanged() { if (root.heldRow >= 0) Qt.callLater(root.hold) }
        function onOriginYChanged() { if (root.heldRow >= 0) Qt.callLater(root.hold) }
        function onMovementStarted() { root.release() }
        function onCountChanged() { if (root.view.count === 0) root.release() }
    }
    property Connections scrollBarHeld: Connections {
        target: root.view.ScrollBar.vertical
        function onPressedChanged() { if (root.view.ScrollBar.vertical.pressed) root.release() }
    }
}
