import QtQuick
import QtQuick.Layouts
import Tamsel

// The drawer's band in the primary colour: the wide logo and the user's round picture.
Rectangle {
    id: band

    property string pictureUrl: ""

    color: Theme.primaryColor
    implicitHeight: row.implicitHeight + 32

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16

        Image {
            objectName: "drawerLogo"
            Layout.preferredWidth: 80
            Layout.preferredHeight: 40
            source: "qrc:/assets/images/tamsel_logo_wide.png"
            sourceSize: Qt.size(160, 80)
            fillMode: Image.PreserveAspectFit
        }
        Item { Layout.fillWidth: true }
        ColumnLayout {
            spacing: 0
            Item {
                Layout.preferredWidth: ScreenUtil.w(40)
                Layout.preferredHeight: ScreenUtil.h(40)
                objectName: "drawerAvatar"
                CachedImage {
                    anchors.fill: parent
                    localPicture: "qrc:/assets/images/profile_place_holder.png"
                    circle: true
                    visible: picture.status !== Image.Ready
                }
                CachedImage {
                    id: picture
                    anchors.fill: parent
                    imageUrl: band.pictureUrl
                    circle: true
                    visible: band.pictureUrl !== ""
                }
            }
            Item { Layout.preferredHeight: ScreenUtil.h(30) }
        }
    }
}
