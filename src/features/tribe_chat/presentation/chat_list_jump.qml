import QtQuick

// Brings a row of a chat list to the middle of the list: a row near by glides there over
// 500 ms (easing in and out), one far away is shown at once (gliding past thousands of rows
// would build every one of them on the way).
NumberAnimation {
    id: root
    required property ListView view

    target: view
    property: "contentY"
    duration: 500
    easing.type: Easing.BezierSpline
    easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]

    function show(row) {
        root.stop()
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
}
