import QtQuick
import Tamsel

// One tile of the categories grid: the category's icon on its colour, its name under it and
// the number of its posts in a corner.
Rectangle {
    id: root
    required property var category
    signal chosen(int categoryId)

    objectName: "forumCategory" + category.id
    radius: 14
    color: Theme.cardColor
    border.width: 1
    border.color: Theme.dividerColor
    Accessible.role: Accessible.Button
    Accessible.name: category.name
    Accessible.onPressAction: root.chosen(category.id)
    Rectangle {
        id: iconBox
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: 48
        height: 48
        radius: 12
        color: Theme.darkMode ? Theme.colors.cardBackground : root.category.background
        ForumCategoryIconWidget {
            anchors.centerIn: parent
            width: 26
            height: 26
            source: root.category.icon
            color: root.category.color
        }
    }
    Text {
        anchors.top: iconBox.bottom
        anchors.topMargin: 10
        width: parent.width - 16
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.category.name
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font: Theme.font(14, 600)
        color: Theme.colors.strongText
    }
    Rectangle {
        objectName: "forumCategoryCount" + root.category.id
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        height: 20
        width: Math.max(20, countText.implicitWidth + 10)
        radius: 10
        color: root.category.color
        Text {
            id: countText
            anchors.centerIn: parent
            text: String(root.category.postsCount)
            textFormat: Text.PlainText
            font: Theme.font(11, 600)
            color: Colours.onAccent
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.chosen(root.category.id) }
}
