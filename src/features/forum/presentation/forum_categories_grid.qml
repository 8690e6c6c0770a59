import QtQuick
import Tamsel

// The categories as a grid of two columns: each tile its icon on its colour, its name and
// the number of its posts; a tap shows the category's posts.
GridView {
    id: root
    property var tabs: []
    signal chosen(int categoryId)

    objectName: "forumCategoriesGrid"
    clip: true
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
        Rectangle {
            objectName: "forumCategory" + modelData.id
            anchors.fill: parent
            anchors.margins: 6
            radius: 14
            color: Theme.cardColor
            border.width: 1
            border.color: Theme.dividerColor
            Accessible.role: Accessible.Button
            Accessible.name: modelData.name
            Accessible.onPressAction: root.chosen(modelData.id)
            Rectangle {
                id: iconBox
                anchors.horizontalCenter: parent.horizontalCenter
                y: 16
                width: 48
                height: 48
                radius: 12
                color: Theme.darkMode ? Theme.colors.cardBackground : modelData.background
                AppSVGImage { anchors.centerIn: parent; width: 26; height: 26; source: modelData.icon; tint: modelData.color }
            }
            Text {
                anchors.top: iconBox.bottom
                anchors.topMargin: 10
                width: parent.width - 16
                anchors.horizontalCenter: parent.horizontalCenter
                text: modelData.name
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font: Theme.font(14, 600)
                color: Theme.colors.strongText
            }
            Rectangle {
                objectName: "forumCategoryCount" + modelData.id
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 8
                height: 20
                width: Math.max(20, countText.implicitWidth + 10)
                radius: 10
                color: modelData.color
                Text {
                    id: countText
                    anchors.centerIn: parent
                    text: String(modelData.postsCount)
                    textFormat: Text.PlainText
                    font: Theme.font(11, 600)
                    color: Colours.onAccent
                }
            }
            MouseArea { anchors.fill: parent; onClicked: root.chosen(modelData.id) }
        }
    }
}
