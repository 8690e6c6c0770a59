import QtQuick
import Tamsel

// A pending promise's two decisions side by side in equal halves, each only with its right; a
// button without its right takes no space.
Row {
    id: root
    property int promiseId
    property bool canApprove: false
    property bool canReject: false
    property bool approving: false
    signal approve()
    signal reject()

    spacing: 10
    readonly property int shown: (canApprove ? 1 : 0) + (canReject ? 1 : 0)
    readonly property real buttonWidth: (width - spacing * (shown - 1)) / Math.max(1, shown)

    AcceptPromiseButton {
        objectName: "acceptPromise" + root.promiseId
        visible: root.canApprove
        width: root.buttonWidth
        busy: root.approving
        onTap: root.approve()
    }
    RefusePromiseButton {
        objectName: "rejectPromise" + root.promiseId
        visible: root.canReject
        width: root.buttonWidth
        onTap: root.reject()
    }
}
