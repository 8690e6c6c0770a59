import QtQuick
import Qt.labs.lottieqt
import Tamsel

// The loading mark: its animation, 80 wide and 100 high (scaled by height), repeating for as
// long as it is shown, centred in its parent.
Item {
    id: root
    implicitWidth: ScreenUtil.h(80)
    implicitHeight: ScreenUtil.h(100)
    anchors.centerIn: parent

    AppLottie {
        objectName: "loadingAnimation"
        anchors.centerIn: parent
        width: ScreenUtil.h(80)
        height: ScreenUtil.h(100)
        source: "qrc:/assets/lottie/loading_animation.json"
        loops: LottieAnimation.Infinite
        decorative: false
    }
}
