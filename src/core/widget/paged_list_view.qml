import QtQuick
import QtQuick.Controls
import Tamsel

// A paged list with the states around it: the full-page loader while the first page loads,
// the error with its Retry button or the empty notice while nothing is listed, else the rows
// with a loader under them while a further page loads. It reports where it stands after every
// scroll and whenever its content or its height changes (a first page that does not fill the
// view reports that as well), and where it was let go when pulled; its holder decides whether
// to load or refresh. Names of the parts: <namePrefix>List, Loading, MoreLoading, Error, Empty.
Item {
    id: root

    property alias model: list.model
    property alias delegate: list.delegate
    // Rows above the list's items (a summary card), scrolled with them.
    property alias header: list.header
    property alias interactive: list.interactive
    property int count: 0
    property bool loading: false
    property bool failed: false
    property string errorMessage
    property alias emptyText: empty.text
    property alias emptyImage: empty.image
    property string namePrefix: "paged"
    property alias topMargin: list.topMargin
    property alias bottomMargin: list.bottomMargin
    property alias sideMargin: list.leftMargin
    property alias spacing: list.spacing
    readonly property alias list: list

    // Where the list stands and the largest position it can take.
    signal scrolled(real position, real maxExtent)
    // The list was let go at this position (negative: pulled down past its start).
    signal pulled(real position)
    signal retry()

    AppLoading {
        objectName: root.namePrefix + "Loading"
        visible: root.count === 0 && root.loading
    }
    RetryErrorView {
        objectName: root.namePrefix + "Error"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: root.count === 0 && root.failed
        message: root.errorMessage
        onRetry: root.retry()
    }
    NoDataWidget {
        id: empty
        objectName: root.namePrefix + "Empty"
        anchors.centerIn: parent
        visible: root.count === 0 && !root.loading && !root.failed
    }

    ListView {
        id: list
        objectName: root.namePrefix + "List"
        anchors.fill: parent
        visible: root.count > 0
        clip: true
        rightMargin: leftMargin
        boundsBehavior: Flickable.DragAndOvershootBounds

        // Always the same height: the end of a page that failed must not move and so report
        // the list's end again.
        footer: Item {
            width: list.width - list.leftMargin - list.rightMargin
            height: 48
            AppLoading {
                objectName: root.namePrefix + "MoreLoading"
                visible: root.loading
            }
        }

        function report() {
            if (visible)
                root.scrolled(contentY - originY + topMargin, contentHeight + topMargin + bottomMargin - height)
        }
        onContentYChanged: if (!dragging) report()
        onMovementEnded: report()
        onContentHeightChanged: report()
        onHeightChanged: report()
        onVisibleChanged: report()
        onDragEnded: root.pulled(contentY - originY + topMargin)
    }
}
