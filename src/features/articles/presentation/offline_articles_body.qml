import QtQuick
import QtQuick.Layouts
import Tamsel

// The categories shown (loaded, or the copy kept for offline use): the tab bar over the
// tabs' pages, both following one current tab.
ColumnLayout {
    id: root
    property ArticlesCubit cubit
    property CategoryArticlesCubit categoryCubit

    spacing: 0

    ArticlesTabBar {
        id: tabs
        Layout.fillWidth: true
        cubit: root.cubit
    }
    ArticlesTabBarView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        currentIndex: tabs.currentIndex
        cubit: root.cubit
        categoryCubit: root.categoryCubit
    }
}
