import QtQuick
import QtQuick.Layouts
import Tamsel

// The drawer's band in the primary colour: the wide logo and the user's round picture.
Rectangle {
    id: band

    color: Theme.primaryColor
    implicitHeight: row.implicitHeight + 2 * ScreenUtil.h(16)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: ScreenUtil.w(16)
        anchors.rightMargin: ScreenUtil.w(16)
        anchors.topMargin: ScreenUtil.h(16)
        anchors.bottomMargin: ScreenUtil.h(16)

        Image {
            objectName: "drawerLogo"
            Layout.preferredWidth: ScreenUtil.w(80)
            Layout.preferredHeight: ScreenUtil.h(40)
            source: "qrc:/assets/images/tamsel_logo_wide.png"
            sourceSize: Qt.size(160, 80)
            fillMode: Image.PreserveAspectFit
        }
        Item { Layout.fillWidth: true }
        ColumnLayout {
            spacing: 0
            ProfileImageHeader {
                objectName: "drawerAvatar"
                size: 40
                Layout.preferredWidth: implicitWidth
                Layout.preferredHeight: implicitHeight
            }
            Item { Layout.preferredHeight: ScreenUtil.h(30) }
        }
    }
}
