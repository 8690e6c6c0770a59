import QtQuick
import Tamsel

// The administrator's chip: the admin icon and a title in the primary colour.
Rectangle {
    id: root
    property bool isMale: true
    property bool isBadged: false
    property string badgeName
    readonly property string title: WidgetKit.adminBadgeTitle(isMale, isBadged, badgeName, WidgetKit.language)

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 8
    radius: 16
    color: Colours.badgeBackground

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        AppSVGImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            source: "qrc:/assets/icons/admin.svg"
            tint: Theme.primaryColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            font: Theme.font(10, 100)
            color: Theme.primaryColor
        }
    }
}
