import QtQuick
import Tamsel

// The strip of category tabs: "All" then every category.
ListView {
    id: root
    property var tabs: []
    property int selectedId: -1
    signal chosen(int categoryId)

    objectName: "forumTabs"
    orientation: ListView.Horizontal
    height: 44
    spacing: 8
    leftMargin: 16
    rightMargin: 16
    clip: true
    boundsBehavior: Flickable.DragAndOvershootBounds
    model: root.tabs
    delegate: ForumTabWidget {
        required property var modelData
        category: modelData
        selected: modelData.id === root.selectedId
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        onChosen: (id) => root.chosen(id)
    }
}
