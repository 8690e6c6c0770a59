import QtQuick
import Qt.labs.lottieqt
import Tamsel

// The cool-down's turning timer.
AppLottie {
    objectName: "promiseTimerAnimation"
    width: 100
    height: 100
    source: "qrc:/assets/lottie/timer_animation.json"
    loops: LottieAnimation.Infinite
}
