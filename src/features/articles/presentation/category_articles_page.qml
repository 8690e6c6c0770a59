import QtQuick
import QtQuick.Controls
import Tamsel

// "/category-articles": one category's articles under its title.
Page {
    id: page
    property var route
    property string categoryTitle
    property int categoryId: 0
    readonly property ArticlesCubit cubit: route ? route.holder("articlesCubit") : null
    readonly property CategoryArticlesCubit categoryCubit: route ? route.holder("categoryArticlesCubit") : null

    title: categoryTitle
    Accessible.name: title
    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    CategoryArticlesBody {
        anchors.fill: parent
        cubit: page.cubit
        categoryCubit: page.categoryCubit
        categoryId: page.categoryId
    }
}
