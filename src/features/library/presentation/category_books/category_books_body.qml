import QtQuick
import Tamsel

// A category's books, ten at a time: the loader before the first page, the books the library
// embeds in the category when the first page fails (an empty grid when it embeds none), the
// empty view when there are none, and the next page when the grid reaches its end (the holder
// hears where the grid stands).
PagedGridView {
    id: root
    property CategoryBooksCubit cubit
    property LibraryCubit libraryCubit

    namePrefix: "categoryBooks"
    model: root.cubit ? root.cubit.books : null
    count: root.cubit ? root.cubit.count : 0
    loading: root.cubit !== null && root.cubit.status === LoadStatus.Loading
    emptyShown: root.cubit === null || !root.cubit.embedded
    // As BooksGrid: 16 around the grid, 8 between the cards (4 in each cell), cards 0.8
    // as wide as they are tall.
    topMargin: 12
    bottomMargin: 12
    sideMargin: 12
    readonly property real cardWidth: (width - 24) / 2 - 8
    cellRatio: cardWidth > 0 ? (cardWidth / 0.8 + 8) / (cardWidth + 8) : 1 / 0.8
    delegate: BookCell { cubit: root.libraryCubit }
    modelPages: false
    onScrolled: (position, maxExtent) => { if (root.cubit) root.cubit.scroll(position, maxExtent) }
    moreLoader: Component { BooksPaginationLoader { loading: root.loading } }
}
