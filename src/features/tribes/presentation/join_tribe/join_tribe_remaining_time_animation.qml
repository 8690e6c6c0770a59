import QtQuick
import Qt.labs.lottieqt
import Tamsel

// The turning timer at the top of the time-left dialog.
AppLottie {
    objectName: "joinTimerAnimation"
    width: 120
    height: 120
    source: "qrc:/assets/lottie/timer_animation.json"
    loops: LottieAnimation.Infinite
}
