import QtQuick
import Qt.labs.lottieqt
import Tamsel

// A member's post in a category closed to members: nothing is sent.
ForumNoticeDialog {
    objectName: "closedCategoryDialog"
    // The padlock, the turning clock over its corner.
    picture: Item {
        width: 150
        height: 150
        Image {
            anchors.fill: parent
            source: "qrc:/assets/images/lock.png"
            sourceSize: Qt.size(300, 300)
            smooth: true
        }
        AppLottie {
            objectName: "closedClock"
            anchors.top: parent.top
            anchors.right: parent.right
            width: 70
            height: 70
            source: "qrc:/assets/lottie/clock.json"
            loops: LottieAnimation.Infinite
        }
    }
    text: qsTr("Posting is not allowed in this category right now, wait for it to be open soon")
}
