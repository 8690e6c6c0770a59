import QtQuick
import QtQuick.Controls
import Qt.labs.lottieqt
import Tamsel

// The notices that follow the post composer after it closed, over the page under it: the
// post waits for review, or the posting limit with the time left (loaded by the first one).
Item {
    id: host

    function showReview() {
        reviewDialog.open()
    }
    function showPostsLimit(days, hours, minutes) {
        limitDialog.left = [days, hours, minutes]
        limitDialog.open()
    }

    ForumNoticeDialog {
        id: reviewDialog
        objectName: "reviewDialog"
        parent: host.Overlay.overlay
        picture: AppLottie {
            objectName: "reviewAnimation"
            width: 150
            height: 150
            source: "qrc:/assets/lottie/done_post.json"
            loops: LottieAnimation.Infinite
        }
        text: qsTr("Your post has been sent to review, wait for approval from admins if it is approved for the rules")
    }
    PostsLimitDialog {
        id: limitDialog
        parent: host.Overlay.overlay
    }
}
