import QtQuick
import QtQuick.Controls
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

    PostSendForReviewDialog {
        id: reviewDialog
        parent: host.Overlay.overlay
    }
    PostsLimitDialog {
        id: limitDialog
        parent: host.Overlay.overlay
    }
}
