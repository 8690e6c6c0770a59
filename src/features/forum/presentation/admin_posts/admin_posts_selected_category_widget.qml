import QtQuick
import Tamsel

// The chosen category's chip, when the filter is one of the feed's tabs.
Item {
    id: root
    property AdminPostsCubit cubit
    readonly property var tab: cubit ? cubit.selectedCategory : ({})
    readonly property bool shown: tab.id !== undefined

    height: shown ? 36 : 0
    Rectangle {
        objectName: "adminPostsSelectedCategory"
        visible: root.shown
        anchors.left: parent.left
        height: parent.height
        width: chipRow.implicitWidth + 24
        radius: height / 2
        border.width: 1
        border.color: visible ? root.tab.textColor : "transparent"
        color: !visible ? "transparent" : Theme.darkMode ? Theme.cardColor : root.tab.backgroundColor
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 6
            ForumCategoryIconWidget {
                anchors.verticalCenter: parent.verticalCenter
                source: root.shown ? root.tab.icon : ""
                color: root.shown ? root.tab.textColor : "transparent"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.shown ? root.tab.name : ""
                textFormat: Text.PlainText
                font: Theme.font(13, 600)
                color: root.shown ? root.tab.textColor : Theme.textTheme.bodyMedium.color
            }
        }
    }
}
