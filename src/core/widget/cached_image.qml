import QtQuick
import Qt5Compat.GraphicalEffects
import Tamsel

// A picture from the network, with a shimmer while it loads and the application icon (or
// `errorWidget`) when it cannot be had. `isSvg` draws the address as SVG.
Item {
    id: root
    property string imageUrl
    property bool isSvg: false
    property real borderRadius: 0
    property bool circle: false
    property int fit: Image.PreserveAspectCrop
    property Component errorWidget: null
    property color overlayColor: "transparent"
    readonly property int status: image.status

    Image {
        id: image
        anchors.fill: parent
        source: root.imageUrl
        fillMode: root.fit
        asynchronous: true
        cache: true
        sourceSize.width: root.isSvg ? root.width * 2 : undefined
        sourceSize.height: root.isSvg ? root.height * 2 : undefined
        visible: false
    }
    Rectangle {
        id: mask
        anchors.fill: parent
        radius: root.circle ? Math.min(width, height) / 2 : root.borderRadius
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        source: image
        maskSource: mask
        visible: image.status === Image.Ready
    }
    ShimmerWidget {
        anchors.fill: parent
        circle: root.circle
        radius: root.circle ? width / 2 : root.borderRadius
        visible: image.status === Image.Loading
    }
    Loader {
        anchors.fill: parent
        active: image.status === Image.Error || (image.status === Image.Null && root.imageUrl.length > 0)
        sourceComponent: root.errorWidget !== null ? root.errorWidget : appIcon
    }
    Component {
        id: appIcon
        Image { source: "qrc:/assets/icons/app_icon.png"; fillMode: Image.PreserveAspectCrop }
    }
    Rectangle {
        anchors.fill: parent
        radius: mask.radius
        color: root.overlayColor
        visible: root.overlayColor.a > 0
    }
}
