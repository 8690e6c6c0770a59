import QtQuick
import Tamsel

// The strip of category tabs: "All" then every category; the chosen one is filled with the
// category's colour and shows its icon and name in white.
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
    delegate: Rectangle {
        required property var modelData
        readonly property bool selected: modelData.id === root.selectedId
        objectName: "forumTab" + modelData.id
        height: 36
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        width: tabRow.implicitWidth + 24
        radius: 18
        border.width: 1
        border.color: modelData.color
        color: selected ? modelData.color : modelData.background
        Accessible.role: Accessible.PageTab
        Accessible.name: modelData.name
        Accessible.selected: selected
        Accessible.onPressAction: root.chosen(modelData.id)
        Row {
            id: tabRow
            anchors.centerIn: parent
            spacing: 6
            AppSVGImage {
                width: 16
                height: 16
                anchors.verticalCenter: parent.verticalCenter
                source: modelData.icon
                tint: parent.parent.selected ? Colours.onAccent : modelData.color
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.name
                textFormat: Text.PlainText
                font: Theme.font(13, 600)
                color: parent.parent.selected ? Colours.onAccent : modelData.color
            }
        }
        MouseArea { anchors.fill: parent; onClicked: root.chosen(modelData.id) }
    }
}
