import QtQuick
import Tamsel

// One entry of a pop-up menu: an 18 × 18 icon in a rounded box (radius 5, padding 4) and a
// label at 12, 8 apart; an entry without an icon is its label alone.
Item {
    id: root
    property url icon
    property string label
    property color iconColor: "transparent"
    property color iconBackground: Theme.colors.iconBackground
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
        Rectangle {
            visible: root.icon.toString().length > 0
            width: ScreenUtil.w(18) + 2 * ScreenUtil.w(4)
            height: ScreenUtil.h(18) + 2 * ScreenUtil.h(4)
            radius: ScreenUtil.r(5)
            color: root.iconBackground
            AppSVGImage { anchors.centerIn: parent; width: ScreenUtil.w(18); height: ScreenUtil.h(18); source: root.icon; tint: root.iconColor }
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
