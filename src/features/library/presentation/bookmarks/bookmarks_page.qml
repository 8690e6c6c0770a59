import QtQuick
import QtQuick.Controls
import Tamsel

// "/in-library-bookmarks" and "/in-book-bookmarks": the saved pages (of every book, or of the
// open book). A bookmark opens its book at the page, or, from the reader, jumps to it.
Page {
    id: root
    title: qsTr("Bookmarks")
    Accessible.name: title

    property var route
    property int bookId: -1
    property bool fromBook: false
    readonly property BookmarksCubit cubit: route ? route.holder("bookmarksCubit") : null
    readonly property int count: cubit ? cubit.count : 0

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: root.title }

    Component.onCompleted: if (cubit) cubit.load(bookId)

    BookmarksBody {
        anchors.fill: parent
        cubit: root.cubit
        fromBook: root.fromBook
    }
}
