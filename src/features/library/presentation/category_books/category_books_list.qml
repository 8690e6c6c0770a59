import QtQuick
import Tamsel

// A category's books in a row on the library's "Home" tab: 24 % of the window's height tall,
// each book 35 % of its width, 16 at the sides and 8 between them.
ListView {
    id: root
    property LibraryCubit cubit

    objectName: "libraryBooksRow"
    height: (root.Window.window ? root.Window.window.height : 690) * 0.24
    orientation: ListView.Horizontal
    leftMargin: 16
    rightMargin: 16
    spacing: 8
    clip: true
    delegate: BookWidget {
        required property var modelData
        width: (root.Window.window ? root.Window.window.width : 360) * 0.35
        height: ListView.view.height
        cubit: root.cubit
        bookId: modelData.bookId
        title: modelData.title
        cover: modelData.cover
        categoryId: modelData.categoryId
        read: modelData.read
        book: modelData.book
    }
}
