import QtQuick
import Tamsel

// The "Categories" tab: the sort control above a grid of two columns of categories; a
// category opens its own page.
Item {
    id: root
    property ArticlesCubit cubit

    objectName: "articlesCategoriesView"

    CustomDropdown {
        id: sortControl
        objectName: "articlesSortDropdown"
        x: 16
        y: 16
        width: parent.width - 32
        hint: qsTr("Sort By")
        choices: root.cubit ? root.cubit.sortChoices : []
        selectedValue: root.cubit && root.cubit.sortChoice >= 0 ? root.cubit.sortChoice : null
        onChosen: (value) => root.cubit.sort(value)
    }
    GridView {
        id: grid
        objectName: "articlesCategoriesGrid"
        anchors.top: sortControl.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        x: 16
        width: parent.width - 32
        clip: true
        cellWidth: width / 2
        cellHeight: cellWidth * 0.9
        model: root.cubit ? root.cubit.categories : null
        delegate: ArticleCategoryWidget {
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
}
