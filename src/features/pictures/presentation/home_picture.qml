import QtQuick
import Tamsel

// The home page's picture: a shimmer while the pictures load, then one card of a picture
// chosen at random, or nothing when there is none or they could not be loaded.
Item {
    id: root
    // As tall as the pictures are drawn (0.65 as wide as high), so none is cut.
    readonly property real cardHeight: (width - 32) / 0.65

    HomePictureState { id: homePicture }

    readonly property bool loading: homePicture.loading
    readonly property bool shown: homePicture.hasPicture

    visible: loading || shown
    implicitHeight: !visible ? 0 : cardHeight
    height: implicitHeight

    ShimmerWidget {
        objectName: "homePictureShimmer"
        x: 16
        width: parent.width - 32
        height: parent.height
        radius: 12
        visible: root.loading
    }
    PictureCard {
        objectName: "homePictureCard"
        x: 16
        width: parent.width - 32
        height: parent.height
        visible: root.shown && !root.loading
        cubit: homePicture.cubit
        address: homePicture.picture
        padding: 24
    }
}
