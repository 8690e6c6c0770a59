// qml-type: AppSVGImage
import QtQuick
import Qt5Compat.GraphicalEffects

// An SVG asset, drawn sharp at its size, with an optional tint (source-in).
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
        anchors.fill: parent
        source: root.source
        fillMode: root.fit
        sourceSize.width: root.width > 0 ? root.width * 2 : undefined
        sourceSize.height: root.height > 0 ? root.height * 2 : undefined
        smooth: true
        visible: !root.tinted
    }
    ColorOverlay {
        anchors.fill: image
        source: image
        color: root.tint
        visible: root.tinted
    }
}
