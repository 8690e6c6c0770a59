import QtQuick
import QtQuick.Controls
import Tamsel

// A paged list with the states around it (PagedView): the rows, with a loader under them
// while a further page loads. Names of the parts: <namePrefix>List, Loading, MoreLoading,
// Error, Empty.
PagedView {
    id: root

    property alias model: list.model
    property alias delegate: list.delegate
    // Rows above the list's items (a summary card), scrolled with them.
    property alias header: list.header
    property alias interactive: list.interactive
    property alias topMargin: list.topMargin
    property alias bottomMargin: list.bottomMargin
    property alias sideMargin: list.leftMargin
    property alias spacing: list.spacing
    // Rows that leave the view wait in a pool and are bound to the rows coming in (their
    // delegate must show only what its row holds).
    property alias reuseItems: list.reuseItems
    readonly property alias list: list

    view: list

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
            height: ScreenUtil.h(100)
            AppLoading {
                objectName: root.namePrefix + "MoreLoading"
                visible: root.loading
            }
        }
    }
}
