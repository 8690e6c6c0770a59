import QtQuick
import QtQuick.Controls
import Tamsel

// The host of a post card's menu: the menu sheet and what its entries open (the report sheet
// and its success sheet, the delete dialog, the moderator's confirmation), for any page that
// shows post cards. The feed holder runs every action; the page's ForumPageState says when a
// dialog is done.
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

    PostActionsMenuSheet {
        id: menuSheet
        objectName: "postMenuSheet"
        parent: Overlay.overlay
        cubit: root.cubit
        onEditRequested: (postId) => root.pageState.editPost(postId)
        onReportRequested: (postId) => {
            reportSheet.postId = postId
            root.cubit.selectReportReason("")
            reportSheet.open()
        }
        onMemberActionRequested: (postId, action) => {
            actionDialog.postId = postId
            actionDialog.action = action
            actionDialog.open()
        }
        onDeleteRequested: (postId) => {
            deleteDialog.postId = postId
            deleteDialog.ownPost = root.cubit.ownsPost(postId)
            deleteDialog.open()
        }
    }
    ReportPostSheet { id: reportSheet; objectName: "reportPostSheet"; parent: Overlay.overlay; cubit: root.cubit }
    ReportSuccessSheet { id: reportSuccess; objectName: "reportPostSuccess"; parent: Overlay.overlay }
    DeletePostDialog { id: deleteDialog; objectName: "deletePostDialog"; parent: Overlay.overlay; cubit: root.cubit }
    PostUserActionsDialog { id: actionDialog; objectName: "memberActionDialog"; parent: Overlay.overlay; cubit: root.cubit }
}
