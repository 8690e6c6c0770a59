import QtQuick
import Tamsel

// A picture from the network, with a shimmer while it loads and the application icon (or
// `errorWidget`) when it cannot be had or the address is empty. `isSvg` draws the address as SVG. `imageUrl` is an
// address a server gave: only an http or https one is fetched, any other shows the icon.
// `localPicture`, a picture the application holds itself (one of its resources, a file it
// keeps or one the person picked), is shown instead when given. A network picture
// comes through the remote picture provider: fetched within the file cache's limits and
// decoded no larger than the box on this screen, its corners rounded when it is drawn; the
// application's own pictures are rounded when they are read. Either way one plain texture.
Item {
    id: root
    property string imageUrl
    property string localPicture
    property bool isSvg: false
    property real borderRadius: 0
    // Only the top two corners take `borderRadius` (a picture heading a box).
    property bool topCornersOnly: false
    property bool circle: false
    property int fit: Image.PreserveAspectCrop
    property Component errorWidget: null
    property color overlayColor: "transparent"
    readonly property int status: image.status
    // The size of the picture as it was read (its proportions are the picture's).
    readonly property size pictureSize: Qt.size(image.implicitWidth, image.implicitHeight)

    Image {
        id: image
        objectName: "cachedImagePicture"
        anchors.fill: parent
        source: PictureEffects.picture(root.imageUrl, root.localPicture, root.circle, root.borderRadius, root.width,
                                       root.height, Screen.devicePixelRatio, root.fit, root.topCornersOnly)
        fillMode: root.fit
        asynchronous: true
        cache: true
        sourceSize.width: root.isSvg ? root.width * 2 : undefined
        sourceSize.height: root.isSvg ? root.height * 2 : undefined
    }
    // Made only while the picture loads: a list shows many pictures, most of them loaded.
    Loader {
        anchors.fill: parent
        active: image.status === Image.Loading
        sourceComponent: ShimmerWidget {
            circle: root.circle
            radius: root.circle ? width / 2 : root.borderRadius
        }
    }
    // A picture that cannot be had, an empty address among them: the error widget, or the
    // application icon.
    Loader {
        anchors.fill: parent
        active: image.status === Image.Error || image.status === Image.Null
        sourceComponent: root.errorWidget !== null ? root.errorWidget : appIcon
    }
    Component {
        id: appIcon
        Image {
            objectName: "cachedImagePlaceholder"
            source: "qrc:/assets/icons/app_icon.png"
            fillMode: Image.PreserveAspectCrop
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: root.circle ? Math.min(width, height) / 2 : root.borderRadius
        color: root.overlayColor
        visible: root.overlayColor.a > 0
    }
}
