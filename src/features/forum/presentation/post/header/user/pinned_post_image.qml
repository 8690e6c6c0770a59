import QtQuick
import Tamsel

// The mark of a pinned post, in its head.
AppSVGImage {
    objectName: "postPinned"
    width: 16
    height: 16
    source: "qrc:/assets/icons/pinned_post.svg"
    tint: Theme.primaryColor
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Pinned")
}
