import QtQuick
import Tamsel

// A post author's avatar, 34 × 34 with corner radius 8; the placeholder when there is no
// picture to show (no address, or an anonymous author).
Item {
    id: root
    property string imageUrl
    property bool isAnonymous: false
    property real size: 34
    readonly property bool showsPlaceholder: isAnonymous || imageUrl.length === 0

    implicitWidth: ScreenUtil.h(size)
    implicitHeight: ScreenUtil.h(size)

    CachedImage {
        anchors.fill: parent
        visible: !root.showsPlaceholder
        imageUrl: root.showsPlaceholder ? "" : root.imageUrl
        borderRadius: ScreenUtil.r(8)
    }
    Rectangle {
        id: placeholderMask
        anchors.fill: parent
        radius: ScreenUtil.r(8)
        visible: root.showsPlaceholder
        color: "transparent"
        Image {
            objectName: "placeholder"
            anchors.fill: parent
            source: "qrc:/assets/images/profile_place_holder.png"
            fillMode: Image.Stretch
        }
    }
}
