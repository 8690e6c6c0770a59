import QtQuick
import Tamsel

// The loaded session's picture in a circle, turning one full turn every five seconds at an
// even pace while it shows.
CachedImage {
    id: root
    // The item whose showing lets the turn run.
    property Item shownBy: root

    circle: true
    PlaybackGate { id: turnGate; target: root.shownBy; enabled: root.shownBy.visible }
    RotationAnimation on rotation {
        running: turnGate.running
        from: 0
        to: 360
        duration: 5000
        loops: Animation.Infinite
    }
}
