import QtQuick
import QtQuick.Controls
import Tamsel

// "/category-books": one category's books, ten at a time, the next page at the end. A
// download started here shows the dialog of the library page beneath it.
Page {
    id: page
    title: qsTr("Library")
    Accessible.name: title

    property var route
    property int categoryId: 0
    readonly property LibraryCubit libraryCubit: route ? route.holder("libraryCubit") : null
    readonly property CategoryBooksCubit cubit: route ? route.holder("categoryBooksCubit") : null
    readonly property int count: cubit ? cubit.count : 0

    background: Rectangle { color: Theme.scaffoldBackground }
    header: LibraryAppBar { title: page.title }

    Component.onCompleted: if (cubit) cubit.open(categoryId)

    PagedGridView {
        anchors.fill: parent
        namePrefix: "categoryBooks"
        model: page.cubit ? page.cubit.books : null
        count: page.count
        loading: page.cubit !== null && page.cubit.status === LoadStatus.Loading
        // As BooksGrid: 16 around the grid, 8 between the cards (4 in each cell), cards 0.8
        // as wide as they are tall.
        topMargin: 12
        bottomMargin: 12
        sideMargin: 12
        readonly property real cardWidth: (width - 24) / 2 - 8
        cellRatio: cardWidth > 0 ? (cardWidth / 0.8 + 8) / (cardWidth + 8) : 1 / 0.8
        delegate: BookCell { cubit: page.libraryCubit }
    }
}
