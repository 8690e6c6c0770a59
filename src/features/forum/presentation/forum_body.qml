import QtQuick
import Tamsel

// The forum's body: the loading mark while the categories come, the empty view when there are
// none, else the tab strip above the grid or the feed.
Item {
    id: root
    property ForumCubit cubit
    property ForumPageState pageState
    signal menuRequested(int postId)

    readonly property bool categoriesLoading: cubit !== null && cubit.categoriesStatus === LoadStatus.Loading
    // No category loaded (a failed load, or none on the server): the empty view.
    readonly property bool categoriesEmpty: cubit !== null && !categoriesLoading && !cubit.hasCategories

    AppLoading {
        objectName: "forumCategoriesLoading"
        visible: root.categoriesLoading
    }
    NoDataWidget {
        objectName: "forumCategoriesEmpty"
        anchors.centerIn: parent
        visible: root.categoriesEmpty
    }
    Column {
        anchors.fill: parent
        visible: root.cubit !== null && !root.categoriesLoading && !root.categoriesEmpty
        spacing: 8

        ForumTabBar {
            id: tabBar
            width: parent.width
            tabs: root.cubit ? root.cubit.tabs : []
            selectedId: root.cubit ? root.cubit.selectedCategoryId : -1
            onChosen: (id) => root.cubit.chooseTab(id)
        }
        ForumPostsView {
            width: parent.width
            height: parent.height - tabBar.height - parent.spacing
            cubit: root.cubit
            pageState: root.pageState
            onMenuRequested: (postId) => root.menuRequested(postId)
        }
    }
}
