import QtQuick
import Tamsel

// The library's tabs: "Home", "Categories", then one per category with its title.
UnderlineTabBar {
    id: root
    property LibraryCubit cubit

    objectName: "libraryTabBar"
    tabs: [qsTr("Home"), qsTr("Categories")].concat(cubit ? Array.from(cubit.categoryTitles) : [])
    onSelected: (index) => root.currentIndex = index
}
