import QtQuick
import Qt.labs.lottieqt
import Tamsel

// After a member's post in a reviewed category: it waits for the moderators.
ForumNoticeDialog {
    objectName: "reviewDialog"
    picture: AppLottie {
        objectName: "reviewAnimation"
        width: 150
        height: 150
        source: "qrc:/assets/lottie/done_post.json"
        loops: LottieAnimation.Infinite
    }
    text: qsTr("Your post has been sent to review, wait for approval from admins if it is approved for the rules")
}
