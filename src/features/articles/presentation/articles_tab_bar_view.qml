import QtQuick
import QtQuick.Layouts
import Tamsel

// The articles page's pages, one per tab: "Home", the categories' grid, then each category's
// articles. A tab's list is made the first time the tab is shown, then kept.
StackLayout {
    id: stack
    property ArticlesCubit cubit
    property CategoryArticlesCubit categoryCubit

    ArticlesHomeView {
        cubit: stack.cubit
    }
    Loader {
        active: stack.currentIndex === 1 || item !== null
        sourceComponent: ArticlesCategoriesView { cubit: stack.cubit }
    }
    Repeater {
        model: stack.cubit ? stack.cubit.categories : null
        Loader {
            id: categoryTab
            required property int index
            required property int categoryId
            active: stack.currentIndex === index + 2 || item !== null
            sourceComponent: CategoryArticlesView {
                cubit: stack.cubit
                categoryCubit: stack.categoryCubit
                categoryId: categoryTab.categoryId
                embeddedOnFailure: true
            }
        }
    }
}
