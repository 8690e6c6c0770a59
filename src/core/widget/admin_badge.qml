import QtQuick
import Tamsel

// The administrator's chip: the admin icon and a title in the primary colour.
Rectangle {
    id: root
    property bool isMale: true
    property bool isBadged: false
    property string badgeName
    readonly property string title: WidgetKit.adminBadgeTitle(isMale, isBadged, badgeName, WidgetKit.language)

    implicitWidth: row.implicitWidth + 2 * ScreenUtil.w(8)
    implicitHeight: row.implicitHeight + 2 * ScreenUtil.h(4)
    radius: ScreenUtil.r(16)
    color: Colours.badgeBackground

    Row {
        id: row
        anchors.centerIn: parent
        spacing: ScreenUtil.w(4)
        AppSVGImage {
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(10)
            height: ScreenUtil.h(10)
            source: "qrc:/assets/icons/admin.svg"
            tint: Theme.primaryColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            font: Theme.font(ScreenUtil.sp(10), 100)
            color: Theme.primaryColor
        }
    }
}
