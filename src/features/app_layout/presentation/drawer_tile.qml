import QtQuick
import QtQuick.Layouts
import Tamsel

// One drawer entry: the icon, the title and, for a count other than 0, a round badge.
Item {
    id: tile

    property var entry: ({})
    signal tapped()

    objectName: "drawerTile_" + (entry.key || "")
    implicitHeight: row.implicitHeight + 16 + ScreenUtil.h(8)

    Accessible.role: Accessible.Button
    Accessible.name: (entry.title || "") + ((entry.count || 0) !== 0 ? ", " + entry.count : "")
    Accessible.onPressAction: tile.tapped()

    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; top: parent.top }
        anchors.margins: 8
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 16

        AppSVGImage {
            implicitWidth: 32
            implicitHeight: 32
            source: tile.entry.icon || ""
        }
        Text {
            objectName: "drawerTileTitle"
            Layout.fillWidth: true
            text: tile.entry.title || ""
            textFormat: Text.PlainText
            font: Theme.font(ScreenUtil.sp(16), Theme.textTheme.labelMedium.weight)
            color: Colours.text
            elide: Text.ElideRight
        }
        Rectangle {
            objectName: "drawerBadge"
            visible: (tile.entry.count || 0) !== 0
            Layout.preferredWidth: Math.max(badgeText.implicitWidth, badgeText.implicitHeight) + 2 * ScreenUtil.r(8)
            Layout.preferredHeight: Layout.preferredWidth
            radius: width / 2
            color: tile.entry.badgeColor || "transparent"
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: String(tile.entry.count || 0)
                textFormat: Text.PlainText
                font: Theme.textTheme.bodyMedium.font
                color: Colours.onAccent
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: tile.tapped()
    }
}
