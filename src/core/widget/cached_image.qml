import QtQuick
import Tamsel

// A picture from the network, with a shimmer while it loads and the application icon (or
// `errorWidget`) when it cannot be had. `isSvg` draws the address as SVG. Rounded corners of
// the application's own pictures are drawn into the picture; only a network picture is
// drawn through a canvas clipped to the rounding.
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
    readonly property bool masked: PictureEffects.needsMask(root.imageUrl, root.circle, root.borderRadius)

    Image {
        id: image
        objectName: "cachedImagePicture"
        anchors.fill: parent
        source: PictureEffects.rounded(root.imageUrl, root.circle, root.borderRadius, root.width, root.height)
        // Hidden behind the canvas, the item only tells the picture's state and size: stretched,
        // it asks for the picture exactly as the canvas does, so the two share one load (a
        // cropping item would ask for another and the picture be fetched twice).
        fillMode: root.masked ? Image.Stretch : root.fit
        asynchronous: true
        cache: true
        sourceSize.width: root.isSvg ? root.width * 2 : undefined
        sourceSize.height: root.isSvg ? root.height * 2 : undefined
        visible: !root.masked
    }
    Rectangle {
        id: mask
        anchors.fill: parent
        radius: root.circle ? Math.min(width, height) / 2 : root.borderRadius
        visible: false
    }
    // A network picture with rounded corners: drawn once into a canvas clipped to the
    // rounding (a plain texture, no shader effect).
    Loader {
        objectName: "cachedImageMask"
        anchors.fill: parent
        active: root.masked
        sourceComponent: Canvas {
            id: canvas
            Component.onCompleted: loadImage(root.imageUrl)
            onImageLoaded: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                // The crop needs the picture's own size, which the image item may learn
                // after the canvas has the picture: drawn again when it does.
                if (!isImageLoaded(root.imageUrl) || image.implicitWidth <= 0 || image.implicitHeight <= 0)
                    return
                ctx.beginPath()
                ctx.roundedRect(0, 0, width, height, mask.radius, mask.radius)
                ctx.clip()
                const crop = PictureEffects.cropRect(image.implicitWidth, image.implicitHeight, width, height, root.fit)
                ctx.drawImage(root.imageUrl, crop.x, crop.y, crop.width, crop.height, 0, 0, width, height)
            }
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            Connections {
                target: root
                function onImageUrlChanged() { canvas.loadImage(root.imageUrl) }
            }
            Connections {
                target: image
                function onStatusChanged() { canvas.requestPaint() }
            }
        }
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
    Loader {
        anchors.fill: parent
        active: image.status === Image.Error || (image.status === Image.Null && root.imageUrl.length > 0)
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
        radius: mask.radius
        color: root.overlayColor
        visible: root.overlayColor.a > 0
    }
}
