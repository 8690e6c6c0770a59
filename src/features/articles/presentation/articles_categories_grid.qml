import QtQuick
import Tamsel

// The categories in a grid of two columns; a category opens its own page.
GridView {
    id: grid
    property ArticlesCubit cubit

    objectName: "articlesCategoriesGrid"
    clip: true
    cellWidth: width / 2
    cellHeight: cellWidth * 0.9
    model: grid.cubit ? grid.cubit.categories : null
    delegate: CategoryWidget {
        required property int categoryId
        required property string title
        required property string image
        required property string itemsCount
        width: grid.cellWidth - 8
        height: grid.cellHeight - 8
        categoryTitle: title
        imageUrl: image
        count: itemsCount
        onOpened: Context.pushNamed("/category-articles", { title: title, categoryId: categoryId })
    }
}
