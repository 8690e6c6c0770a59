import QtQuick
import Tamsel

// Books in a grid of two columns; `model` is a list of books (BookListModel rows) or a
// BookListModel.
GridView {
    id: root
    property LibraryCubit cubit

    objectName: "booksGrid"
    clip: true
    leftMargin: 16
    rightMargin: 16
    topMargin: 16
    bottomMargin: 16
    cellWidth: (width - 32) / 2
    cellHeight: cellWidth / 0.8
    boundsBehavior: Flickable.DragAndOvershootBounds

    delegate: BookCell { cubit: root.cubit }
}
