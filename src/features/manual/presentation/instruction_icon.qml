import QtQuick
import Tamsel

// An instruction's SVG icon from the network, 24 × 24; a grey placeholder circle while it
// loads and when it cannot be had.
Item {
    id: root
    property string address

    width: 24
    height: 24

    CachedImage {
        objectName: "instructionIcon"
        anchors.fill: parent
        imageUrl: root.address
        isSvg: true
        fit: Image.PreserveAspectFit
        errorWidget: Component {
            Rectangle { radius: width / 2; color: Colours.instructionIcon; opacity: 0.4 }
        }
    }
}
