import QtQuick
import Qt.labs.lottieqt

// A Lottie animation fitted to this item's size, centred. The animation item itself always
// takes the size the file declares, so it is scaled here instead.
Item {
    id: root
    property alias source: animation.source
    property alias loops: animation.loops
    property alias autoPlay: animation.autoPlay
    property alias quality: animation.quality
    readonly property alias status: animation.status

    implicitWidth: animation.width
    implicitHeight: animation.height

    LottieAnimation {
        id: animation
        anchors.centerIn: parent
        scale: width > 0 && height > 0 ? Math.min(root.width / width, root.height / height) : 1
    }
}
