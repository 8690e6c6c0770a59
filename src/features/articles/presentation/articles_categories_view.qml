import QtQuick
import Tamsel

// The "Playlists" tab: the sort control above the grid of categories.
Item {
    id: root
    property ArticlesCubit cubit

    objectName: "articlesCategoriesView"

    CategoriesFiltrationDropdown {
        id: sortControl
        x: 16
        y: 16
        width: parent.width - 32
        cubit: root.cubit
    }
    ArticlesCategoriesGrid {
        anchors.top: sortControl.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        x: 16
        width: parent.width - 32
        cubit: root.cubit
    }
}
