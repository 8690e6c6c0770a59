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

    delegate: Item {
        id: cell
        required property var model
        width: GridView.view.cellWidth
        height: GridView.view.cellHeight
        readonly property var row: model.modelData !== undefined ? model.modelData : model
        BookCard {
            anchors.fill: parent
            anchors.margins: 4
            cubit: root.cubit
            bookId: cell.row.bookId
            title: cell.row.title
            cover: cell.row.cover
            categoryId: cell.row.categoryId
            read: cell.row.read
            book: cell.row.book
        }
    }
}
