import QtQuick
import Tamsel

// The categories to post in, side by side; fixed when a post is edited.
ListView {
    id: root
    property CreatePostCubit cubit
    objectName: "categoryChips"
    height: 56
    orientation: ListView.Horizontal
    spacing: 16
    leftMargin: 16
    rightMargin: 16
    topMargin: 8
    bottomMargin: 8
    clip: true
    model: cubit ? cubit.categories : []
    delegate: CreatePostCategoryWidget {
        required property var modelData
        category: modelData
        onChosen: (id) => root.cubit.selectCategory(id)
    }
}
