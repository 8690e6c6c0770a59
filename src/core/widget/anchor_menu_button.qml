import QtQuick
import Tamsel

// One entry of a drop-down menu: a 20 × 20 icon and a label at 12, 8 apart. (The entry whose
// icon sits in a rounded box is CustomMenuButton.)
Item {
    id: root
    property url icon
    property string label
    property color iconColor: "transparent"
    property color textColor: Theme.colors.dropdownText
    signal tap()

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: root.tap()

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(row.implicitHeight, 32)

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenUtil.w(8)
        AppSVGImage {
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(20)
            height: ScreenUtil.h(20)
            source: root.icon
            tint: root.iconColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textFormat: Text.PlainText
            font: Theme.font(ScreenUtil.sp(12), 400)
            color: root.textColor
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
