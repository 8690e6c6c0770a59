import QtQuick
import Tamsel

// One category on the library's "Home" tab: its header over the row of its books.
Column {
    id: section
    property LibraryCubit cubit
    required property int categoryId
    required property string title
    required property var books

    spacing: 8

    LibraryCategoryHeader {
        x: 16
        width: parent.width - 32
        categoryId: section.categoryId
        title: section.title
    }
    CategoryBooksList {
        width: parent.width
        cubit: section.cubit
        model: section.books
    }
}
