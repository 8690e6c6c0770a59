import QtQuick
import Tamsel

// The home page's picture: a shimmer while the pictures load, then one card of a picture
// chosen at random, the failure with a "Retry" that loads the pictures again, or nothing
// when there is none.
Item {
    id: root
    // As tall as the pictures are drawn (0.65 as wide as high), so none is cut.
    readonly property real cardHeight: (width - 32) / 0.65

    HomePictureState { id: homePicture }

    readonly property bool loading: homePicture.loading
    readonly property bool shown: homePicture.hasPicture
    readonly property bool failed: homePicture.failed

    visible: loading || shown || failed
    implicitHeight: !visible ? 0 : failed && !loading ? error.height : cardHeight
    height: implicitHeight

    ShimmerWidget {
        objectName: "homePictureShimmer"
        x: 16
        width: parent.width - 32
        height: parent.height
        radius: 12
        visible: root.loading
    }
    CardErrorView {
        id: error
        objectName: "homePictureError"
        x: 16
        width: parent.width - 32
        height: implicitHeight
        visible: root.failed && !root.loading
        message: homePicture.errorMessage
        onRetry: homePicture.retry()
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
