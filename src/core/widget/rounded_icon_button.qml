import QtQuick
import Tamsel

// A rounded (radius 12) outlined button (border 2) with an icon (22 × 22) and a label at 14
// beside it, 5 apart. `color` fills it; `contentColor` draws the label and tints the icon
// (the icon's own colours when transparent).
Rectangle {
    id: root
    property url icon
    property string label
    property color borderColor: Theme.primaryColor
    property color contentColor: Theme.textTheme.bodySmall.color
    property color iconTint: "transparent"
    signal tap()

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: root.tap()

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 16
    radius: ScreenUtil.r(12)
    color: "transparent"
    border.width: 2
    border.color: borderColor

    Row {
        id: row
        anchors.centerIn: parent
        spacing: ScreenUtil.w(5)
        AppSVGImage {
            objectName: "roundedButtonIcon"
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(22)
            height: ScreenUtil.h(22)
            source: root.icon
            tint: root.iconTint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textFormat: Text.PlainText
            font: Theme.font(ScreenUtil.sp(14), 500)
            color: root.contentColor
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
