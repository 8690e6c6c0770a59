import QtQuick
import Qt5Compat.GraphicalEffects
import Tamsel

// The session's large cover, clipped to its rounded corners, with a light-cyan shadow below it.
Item {
    id: root
    property string imageUrl

    Rectangle {
        id: coverShape
        anchors.fill: parent
        radius: 20
        color: Colours.recordsCoverShadow
        visible: false
    }
    DropShadow {
        objectName: "recordFullImageShadow"
        anchors.fill: coverShape
        source: coverShape
        verticalOffset: 8
        radius: 16
        samples: 33
        transparentBorder: true
        color: Colours.recordsCoverShadow
    }
    CachedImage {
        objectName: "recordFullImage"
        anchors.fill: parent
        imageUrl: root.imageUrl
        borderRadius: 20
    }
}
