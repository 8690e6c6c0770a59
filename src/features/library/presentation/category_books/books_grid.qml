import QtQuick
import Tamsel

// Books in a grid of two columns, 16 around it and 8 between the cards, each card 0.8 as wide
// as it is tall; `model` is a list of books (BookListModel rows) or a BookListModel. A cell
// holds its card within 4 on each side, so the grid's own margins are 16 less those 4.
GridView {
    id: root
    property LibraryCubit cubit

    objectName: "booksGrid"
    clip: true
    leftMargin: 12
    rightMargin: 12
    topMargin: 12
    bottomMargin: 12
    cellWidth: (width - 24) / 2
    cellHeight: (cellWidth - 8) / 0.8 + 8
    boundsBehavior: Flickable.DragAndOvershootBounds

    delegate: BookCell { cubit: root.cubit }
}
