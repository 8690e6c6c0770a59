import QtQuick
import Tamsel

// One category chip of the composer: bordered in the category's colour, filled with it and
// white inside when chosen.
Rectangle {
    id: root
    required property var category
    signal chosen(int categoryId)

    readonly property color contentColor: category.selected ? Colours.onAccent : category.textColor

    objectName: "categoryChip_" + category.id
    height: 40
    width: chipRow.implicitWidth + 24
    radius: 20
    border.width: 1
    border.color: category.textColor
    color: category.selected ? category.textColor : category.backgroundColor
    Accessible.role: Accessible.Button
    Accessible.name: category.name
    Accessible.onPressAction: root.chosen(category.id)
    Row {
        id: chipRow
        anchors.centerIn: parent
        spacing: 6
        ForumCategoryIconWidget {
            objectName: "categoryChipIcon"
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
