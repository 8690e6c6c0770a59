import QtQuick
import Tamsel

// One cell of a grid of books: the book's card inside the cell's margins. The row is a
// BookListModel row or, in a grid of a plain list, the list's entry.
Item {
    id: cell
    required property var model
    property LibraryCubit cubit

    width: GridView.view.cellWidth
    height: GridView.view.cellHeight
    readonly property var row: model.modelData !== undefined ? model.modelData : model
    BookWidget {
        anchors.fill: parent
        anchors.margins: 4
        cubit: cell.cubit
        bookId: cell.row.bookId
        title: cell.row.title
        cover: cell.row.cover
        categoryId: cell.row.categoryId
        read: cell.row.read
        book: cell.row.book
    }
}
