import QtQuick
import Tamsel

// The categories in a grid of two columns (tiles 220 tall, 10 between rows, 15 between
// columns, 15 at the sides, 20 above and below).
GridView {
    id: root
    property LibraryCubit cubit

    objectName: "libraryCategoriesGridView"
    clip: true
    leftMargin: 15
    rightMargin: 15
    topMargin: 20
    bottomMargin: 10 // with the last row's gap, 20
    cellWidth: (width - 30) / 2
    cellHeight: 230
    model: cubit ? cubit.categories : null

    delegate: Item {
        id: cell
        required property int index
        required property int categoryId
        required property string title
        required property string image
        required property string itemsCount
        width: GridView.view.cellWidth
        height: GridView.view.cellHeight

        // Each column's card keeps to its outer side: 15 between the two.
        LibraryCategoryCard {
            anchors.left: cell.index % 2 === 0 ? parent.left : undefined
            anchors.right: cell.index % 2 === 0 ? undefined : parent.right
            width: parent.width - 7.5
            height: 220
            categoryId: cell.categoryId
            title: cell.title
            image: cell.image
            itemsCount: cell.itemsCount
        }
    }
}
