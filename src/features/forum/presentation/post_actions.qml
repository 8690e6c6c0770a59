import QtQuick
import QtQuick.Controls
import Tamsel

// A post card's menu and what its entries open (the report sheet and its success sheet, the
// delete dialog, the moderator's confirmation), for any page that shows post cards. The
// feed holder runs every action; the page's ForumPageState says when a dialog is done.
Item {
    id: root
    property ForumCubit cubit
    property ForumPageState pageState
    // The post is gone: a page that showed only it closes.
    signal postDeleted(int postId)

    function openMenu(postId) {
        if (!root.cubit)
            return
        menuSheet.postId = postId
        menuSheet.entries = root.cubit.menu(postId)
        menuSheet.open()
    }

    Connections {
        target: root.pageState
        function onPostDeleted(postId) { deleteDialog.close(); menuSheet.close(); root.postDeleted(postId) }
        function onReportSent() { reportSheet.close(); reportSuccess.open() }
        function onMemberActionDone() { actionDialog.close(); menuSheet.close() }
    }

    PostMenuSheet {
        id: menuSheet
        objectName: "postMenuSheet"
        parent: Overlay.overlay
        onChosen: (action, postId) => {
            if (action === "pin") { root.cubit.togglePin(postId); close() }
            else if (action === "edit") { close(); root.pageState.editPost(postId) }
            else if (action === "report") { close(); reportSheet.postId = postId; root.cubit.selectReportReason(""); reportSheet.open() }
            else if (action === "download") root.cubit.download(postId)
            else if (action === "bookmark") { root.cubit.toggleBookmark(postId); close() }
            else if (action === "copyLink") root.cubit.copyLink(postId)
            else if (action === "copy") root.cubit.copyText(postId)
            else if (action === "mute" || action === "ban" || action === "partialBan") {
                actionDialog.postId = postId
                actionDialog.action = action === "partialBan" ? "partial_ban" : action
                actionDialog.open()
            }
            else if (action === "comments") { root.cubit.toggleComments(postId); close() }
            else if (action === "delete") {
                deleteDialog.postId = postId
                deleteDialog.ownPost = root.cubit.ownsPost(postId)
                deleteDialog.open()
            }
        }
    }
    ReportPostSheet { id: reportSheet; objectName: "reportPostSheet"; parent: Overlay.overlay; cubit: root.cubit }
    ReportSuccessSheet { id: reportSuccess; objectName: "reportPostSuccess"; parent: Overlay.overlay }
    DeletePostDialog { id: deleteDialog; objectName: "deletePostDialog"; parent: Overlay.overlay; cubit: root.cubit }
    PostUserActionsDialog { id: actionDialog; objectName: "memberActionDialog"; parent: Overlay.overlay; cubit: root.cubit }
}
