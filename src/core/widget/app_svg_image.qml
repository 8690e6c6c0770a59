// qml-type: AppSVGImage
import QtQuick
import Tamsel

// An SVG asset, drawn sharp at its size, with an optional tint (source-in), drawn into the
// picture when it is read.
Item {
    id: root
    property url source
    property int fit: Image.PreserveAspectFit
    property color tint: "transparent"
    readonly property bool tinted: tint.a > 0

    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight

    Image {
        id: image
        objectName: "svgImage"
        anchors.fill: parent
        source: PictureEffects.tinted(root.source, root.tint)
        fillMode: root.fit
        sourceSize: PictureEffects.drawnSize(root.source, root.width, root.height, root.fit)
        smooth: true
    }
}
