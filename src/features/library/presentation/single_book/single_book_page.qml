import QtQuick
import QtQuick.Controls
import Tamsel

// "/single-book": the PDF reader. Pages follow each other downwards, one screen each; the bar
// below (once past the first page) adds a bookmark and moves between pages. Leaving the book
// keeps the page it was left at.
Page {
    id: page
    property var route
    property var book: ({})
    readonly property SingleBookCubit cubit: route ? route.holder("singleBookCubit") : null
    readonly property BookmarksCubit bookmarksCubit: route ? route.holder("bookmarksCubit") : null

    title: cubit ? cubit.title : ""
    Accessible.name: title
    background: Rectangle { color: Theme.scaffoldBackground }
    header: LibraryAppBar {
        title: page.title
        bookmarksRoute: "/in-book-bookmarks"
        bookmarksArgument: page.cubit ? page.cubit.bookId : 0
    }

    Component.onCompleted: if (cubit) cubit.open(book)

    SingleBookBody {
        anchors.fill: parent
        cubit: page.cubit
        bookmarksCubit: page.bookmarksCubit
    }
}
