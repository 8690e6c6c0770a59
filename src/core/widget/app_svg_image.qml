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
        sourceSize.width: root.width > 0 ? root.width * 2 : undefined
        sourceSize.height: root.height > 0 ? root.height * 2 : undefined
        smooth: true
    }
}
