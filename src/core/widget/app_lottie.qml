import QtQuick
import Qt.labs.lottieqt
import Tamsel

// A Lottie animation fitted to this item's size, centred. The animation item itself always
// takes the size the file declares, so it is scaled here instead. It plays only while the
// playback gate lets it (shown, on screen, window shown), and a loop asked for ever plays a
// bounded number of times unless the animation is not `decorative` (the loading mark). Its
// frames are stepped by a LottieFrameClock, not by the player's own play() and pause().
Item {
    id: root
    property alias source: animation.source
    property int loops: 1
    property bool autoPlay: true
    property bool decorative: true
    property alias quality: animation.quality
    readonly property alias status: animation.status
    readonly property alias running: gate.running

    implicitWidth: animation.width
    implicitHeight: animation.height

    PlaybackGate {
        id: gate
        objectName: "playbackGate"
        target: root
        enabled: root.autoPlay && animation.status === LottieAnimation.Ready
    }

    LottieFrameClock {
        id: clock
        objectName: "lottieFrameClock"
        animation: animation
        running: gate.running
        onFinished: gate.finish()
    }

    LottieAnimation {
        id: animation
        objectName: "lottieAnimation"
        anchors.centerIn: parent
        scale: width > 0 && height > 0 ? Math.min(root.width / width, root.height / height) : 1
        autoPlay: false
        loops: gate.boundedLoops(root.loops, root.decorative)
    }
}
