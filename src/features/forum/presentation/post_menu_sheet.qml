import QtQuick
import QtQuick.Controls
import Tamsel

// A post's menu as a bottom sheet: the entries the current user may use (the feed holder
// says which), each an icon, its label and an arrow in the reading direction.
Drawer {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Post options") }
    property var entries: []
    property int postId: 0
    signal chosen(string action, int postId)

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: Math.min(list.contentHeight + 40, parent ? parent.height * 0.8 : 600)
    modal: true
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    ListView {
        id: list
        objectName: "postMenu"
        anchors.fill: parent
        anchors.topMargin: 20
        anchors.bottomMargin: 20
        interactive: contentHeight > height
        model: root.entries
        delegate: Item {
            required property var modelData
            objectName: "postMenu_" + modelData.action
            width: ListView.view.width
            height: 52
            Accessible.role: Accessible.Button
            Accessible.name: modelData.label
            Accessible.onPressAction: root.chosen(modelData.action, root.postId)
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 14
                AppSVGImage { width: 22; height: 22; anchors.verticalCenter: parent.verticalCenter; source: modelData.icon; tint: modelData.action === "delete" ? Colours.destructive : Theme.iconColor }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.label
                    textFormat: Text.PlainText
                    font: Theme.font(15, 500)
                    color: modelData.action === "delete" ? Colours.destructive : Theme.colors.strongText
                }
            }
            DirectionalIcon {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                back: false
                tint: Theme.colors.mutedText
            }
            MouseArea { anchors.fill: parent; onClicked: root.chosen(modelData.action, root.postId) }
        }
    }
}
