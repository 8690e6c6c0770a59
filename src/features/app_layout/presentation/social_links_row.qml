import QtQuick
import QtQuick.Layouts
import Tamsel

// The product's five social pages, spread evenly across the drawer.
RowLayout {
    id: row

    property var links: []
    signal opened(int index)

    Repeater {
        model: row.links
        delegate: Item {
            required property var modelData
            required property int index
            Layout.fillWidth: true
            implicitHeight: ScreenUtil.w(40) + 16
            Accessible.role: Accessible.Link
            Accessible.name: modelData.name
            Accessible.onPressAction: row.opened(index)
            AppSVGImage {
                anchors.centerIn: parent
                width: ScreenUtil.w(40)
                height: ScreenUtil.w(40)
                source: modelData.icon
            }
            MouseArea {
                anchors.fill: parent
                onClicked: row.opened(index)
            }
        }
    }
}
