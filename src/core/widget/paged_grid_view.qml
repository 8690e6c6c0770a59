import QtQuick
import QtQuick.Controls
import Tamsel

// A paged grid with the states around it (PagedView): the cells, `columns` to a row, with a
// loader under them while a further page loads (`moreLoader`, where the page draws its own).
// Names of the parts: <namePrefix>Grid, Loading, MoreLoading, Error, Empty.
PagedView {
    id: root

    property alias model: grid.model
    property alias delegate: grid.delegate
    property int columns: 2
    // Height of a cell over its width.
    property real cellRatio: 1
    property alias topMargin: grid.topMargin
    property alias bottomMargin: grid.bottomMargin
    property alias sideMargin: grid.leftMargin
    // The gap between two cards: a card fills its cell less this, at the cell's start, so
    // the last column's margin is the side margin less the gap.
    property real spacing: 0
    readonly property alias grid: grid
    // What is drawn under the cells: shown while a further page loads, and as tall when not.
    property Component moreLoader: Component {
        Item {
            implicitHeight: ScreenUtil.h(100)
            AppLoading {
                objectName: root.namePrefix + "MoreLoading"
                visible: root.loading
            }
        }
    }

    view: grid

    GridView {
        id: grid
        objectName: root.namePrefix + "Grid"
        anchors.fill: parent
        visible: root.count > 0
        clip: true
        rightMargin: leftMargin - root.spacing
        cellWidth: (width - leftMargin - rightMargin) / root.columns
        cellHeight: cellWidth * root.cellRatio
        boundsBehavior: Flickable.DragAndOvershootBounds

        // Always the same height: the end of a page that failed must not move and so report
        // the grid's end again.
        footer: Item {
            width: grid.width - grid.leftMargin - grid.rightMargin
            height: more.item ? more.item.implicitHeight : 0
            Loader {
                id: more
                width: parent.width
                sourceComponent: root.moreLoader
            }
        }
    }
}
