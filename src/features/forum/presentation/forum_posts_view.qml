import QtQuick
import Tamsel

// Under the tabs: the categories grid until a category is chosen, then its feed.
Item {
    id: root
    property ForumCubit cubit
    property ForumPageState pageState
    signal menuRequested(int postId)

    readonly property bool gridShown: cubit !== null && cubit.showsGrid

    PostCategoriesGrid {
        anchors.fill: parent
        visible: root.gridShown
        tabs: root.cubit ? root.cubit.tabs : []
        onChosen: (id) => root.cubit.chooseCategory(id)
    }
    PostsList {
        anchors.fill: parent
        visible: !root.gridShown
        cubit: root.cubit
        pageState: root.pageState
        onMenuRequested: (postId) => root.menuRequested(postId)
    }
}
