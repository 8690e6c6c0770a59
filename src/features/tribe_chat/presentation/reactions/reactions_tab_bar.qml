import QtQuick
import Tamsel

// The reactions sheet's tabs: "All", then each reaction's emoji and count; the chosen one
// filled. Choosing one changes the sheet's tab.
ListView {
    id: root
    property TribeMessageReactionsCubit cubit: null

    objectName: "reactionTabs"
    height: 40
    orientation: ListView.Horizontal
    spacing: 4
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: root.cubit ? root.cubit.tabs : []
    delegate: Rectangle {
        id: tab
        required property string modelData
        required property int index
        readonly property bool selected: root.cubit !== null && root.cubit.selectedTab === index
        objectName: "reactionTab" + index
        width: tabText.implicitWidth + 24
        height: 36
        radius: 18
        color: selected ? Theme.primaryColor : "transparent"
        Accessible.role: Accessible.PageTab
        Accessible.name: modelData
        Accessible.checkable: true
        Accessible.checked: selected
        Accessible.onPressAction: root.cubit.changeTab(index)
        Text {
            id: tabText
            anchors.centerIn: parent
            text: tab.modelData
            textFormat: Text.PlainText
            font: Theme.font(16, 700)
            color: tab.selected ? Colours.onAccent : Colours.unselectedReactionTab
        }
        MouseArea { anchors.fill: parent; onClicked: root.cubit.changeTab(tab.index) }
    }
}
