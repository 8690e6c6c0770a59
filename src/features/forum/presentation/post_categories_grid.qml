import QtQuick
import Tamsel

// The categories as a grid of two columns; a tap on a tile shows the category's posts.
GridView {
    id: root
    property var tabs: []
    signal chosen(int categoryId)

    objectName: "forumCategoriesGrid"
    clip: true
    boundsBehavior: Flickable.DragAndOvershootBounds
    leftMargin: 16
    rightMargin: 16
    topMargin: 12
    cellWidth: (width - leftMargin - rightMargin) / 2
    cellHeight: 132
    model: root.tabs
    delegate: Item {
        required property var modelData
        width: root.cellWidth
        height: root.cellHeight
        PostCategoryWidget {
            anchors.fill: parent
            anchors.margins: 6
            category: parent.modelData
            onChosen: (id) => root.chosen(id)
        }
    }
}
