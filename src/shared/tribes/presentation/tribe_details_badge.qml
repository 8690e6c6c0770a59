import QtQuick
import Tamsel

// A tribe's badge at the head of its details: the picture in a box rounded at the top.
CachedImage {
    id: root
    property string icon

    objectName: "tribeDetailsBadge"
    width: 77
    height: 77
    imageUrl: root.icon
    borderRadius: 10
    topCornersOnly: true
    fit: Image.PreserveAspectFit
}
