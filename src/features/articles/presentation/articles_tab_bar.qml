import QtQuick
import Tamsel

// The articles page's tabs: "Home", "Playlists" (the categories' grid), then one per category with its title.
UnderlineTabBar {
    id: root
    property ArticlesCubit cubit

    objectName: "articlesTabBar"
    tabs: [qsTr("Home"), qsTr("Playlists")].concat(cubit ? Array.from(cubit.categoryTitles) : [])
    onSelected: (index) => root.currentIndex = index
}
