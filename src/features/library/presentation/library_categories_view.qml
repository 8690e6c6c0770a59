import QtQuick
import Tamsel

// The library's "Categories" tab: the grid of its categories.
LibraryCategoriesGridView {
    objectName: "libraryCategoriesView"
}
