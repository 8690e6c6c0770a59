import QtQuick
import Tamsel

// The tribe's badge in the own-tribe sheet's header, as the picture it is.
CachedImage {
    objectName: "myTribeBadge"
    width: 64
    height: 64
}
