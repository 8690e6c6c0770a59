import QtQuick
import Tamsel

// The member's tabs: posts, comments and, on one's own page, favourites.
Row {
    id: root
    property ForumUserCubit cubit
    objectName: "forumUserTabs"
    Repeater {
        model: root.cubit ? root.cubit.tabs : []
        Rectangle {
            required property var modelData
            required property int index
            readonly property bool selected: root.cubit.tab === index
            objectName: "forumUserTab" + index
            width: root.width / Math.max(1, root.cubit.tabs.length)
            height: 40
            color: "transparent"
            Accessible.role: Accessible.PageTab
            Accessible.name: modelData
            Accessible.onPressAction: root.cubit.changeTab(index)
            Text {
                anchors.centerIn: parent
                text: modelData
                textFormat: Text.PlainText
                font: Theme.font(12, parent.selected ? 700 : 400)
                color: parent.selected ? Theme.primaryColor : Theme.textTheme.bodyMedium.color
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 2
                color: parent.selected ? Theme.primaryColor : Theme.dividerColor
            }
            MouseArea { anchors.fill: parent; onClicked: root.cubit.changeTab(index) }
        }
    }
}
