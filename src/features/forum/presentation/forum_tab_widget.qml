import QtQuick
import Tamsel

// One tab of the category strip: a pill bordered in the category's colour; the chosen one is
// filled with that colour and shows its icon and name in white.
Rectangle {
    id: root
    required property var category
    property bool selected: false
    signal chosen(int categoryId)

    readonly property color contentColor: selected ? Colours.onAccent : category.color

    objectName: "forumTab" + category.id
    height: 36
    width: tabRow.implicitWidth + 24
    radius: 18
    border.width: 1
    border.color: category.color
    color: selected ? category.color : category.background
    Accessible.role: Accessible.PageTab
    Accessible.name: category.name
    Accessible.selected: selected
    Accessible.onPressAction: root.chosen(category.id)
    Row {
        id: tabRow
        anchors.centerIn: parent
        spacing: 6
        ForumCategoryIconWidget {
            anchors.verticalCenter: parent.verticalCenter
            source: root.category.icon
            color: root.contentColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.category.name
            textFormat: Text.PlainText
            font: Theme.font(13, 600)
            color: root.contentColor
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.chosen(root.category.id) }
}
