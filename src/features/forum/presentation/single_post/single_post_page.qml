import QtQuick
import QtQuick.Controls
import Tamsel

// "/single-post": one post with its comment thread and, at the bottom, the comment composer.
// The route's extra is the post id.
Page {
    id: page
    title: L.t("Comments", "التعليقات")
    Accessible.name: title

    property var route
    property int postId: -1
    readonly property SinglePostCubit cubit: route ? route.holder("singlePostCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }
    footer: CommentBottomBar { cubit: page.cubit }

    Component.onCompleted: if (page.cubit) page.cubit.open(page.postId)
    Component.onDestruction: pageState.dispose()

    SinglePostPageState {
        id: pageState
        cubit: page.cubit
        onCommentSheetsDone: {
            deleteDialog.close()
            editSheet.close()
            menuSheet.close()
        }
        onReportSent: {
            reportSheet.close()
            menuSheet.close()
        }
    }

    SinglePostBody {
        anchors.fill: parent
        cubit: page.cubit
        onMenuRequested: (commentId) => menuSheet.openFor(commentId)
    }

    CommentMenuSheet {
        id: menuSheet
        cubit: page.cubit
        onEditRequested: (commentId) => editSheet.openFor(commentId)
        onDeleteRequested: (commentId, mine) => {
            deleteDialog.commentId = commentId
            deleteDialog.mine = mine
            deleteDialog.open()
        }
        onReportRequested: (commentId) => reportSheet.openFor(commentId)
    }
    EditCommentSheet { id: editSheet; cubit: page.cubit }
    DeleteCommentDialog { id: deleteDialog; cubit: page.cubit }
    ReportCommentSheet { id: reportSheet; cubit: page.cubit }
}
