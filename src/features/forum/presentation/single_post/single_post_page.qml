import QtQuick
import QtQuick.Controls
import Tamsel

// "/single-post": one post with its comment thread and, at the bottom, the comment composer.
// The route's extra is the post id.
Page {
    id: page
    title: qsTr("Comments")
    Accessible.name: title

    property var route
    property int postId: -1
    readonly property SinglePostCubit cubit: route ? route.holder("singlePostCubit") : null
    // The feed holder: the post card's like and menu.
    readonly property ForumCubit forumCubit: route ? route.holder("forumCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }
    footer: CommentBottomBar { cubit: page.cubit }

    Component.onCompleted: if (page.cubit) page.cubit.open(page.postId)
    Component.onDestruction: {
        pageState.dispose()
        forumState.dispose()
    }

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
            reportSuccess.open()
        }
        onQuestionnaireMissing: completeInfo.open()
    }

    SinglePostForumListener {
        id: forumState
        cubit: page.forumCubit
        postCubit: page.cubit
    }

    SinglePostBody {
        anchors.fill: parent
        cubit: page.cubit
        forumCubit: page.forumCubit
        onMenuRequested: (commentId) => menuSheet.openFor(commentId)
        onCommentAuthorTapped: (commentId) => pageState.openCommentAuthor(commentId)
        onPostMenuRequested: (postId) => postActions.openMenu(postId)
        onAuthorTapped: (postId) => forumState.openAuthor(postId)
        onHashtagTapped: (tag) => forumState.chooseHashtag(tag)
        onLinkActivated: (href) => forumState.openLink(href)
        onAttachedLinkTapped: (url) => forumState.openAttachedLink(url)
    }

    PostMenuHost {
        id: postActions
        cubit: page.forumCubit
        pageState: forumState
        onPostDeleted: (postId) => { if (postId === page.postId) Context.popRoute() }
    }

    CommentMenuSheet {
        id: menuSheet
        objectName: "commentMenuSheet"
        cubit: page.cubit
        onEditRequested: (commentId) => editSheet.openFor(commentId)
        onDeleteRequested: (commentId, mine) => {
            deleteDialog.commentId = commentId
            deleteDialog.mine = mine
            deleteDialog.open()
        }
        onReportRequested: (commentId) => reportSheet.openFor(commentId)
    }
    EditCommentSheet { id: editSheet; objectName: "editCommentSheet"; cubit: page.cubit }
    DeleteCommentDialog { id: deleteDialog; objectName: "deleteCommentDialog"; cubit: page.cubit }
    ReportCommentSheet { id: reportSheet; objectName: "reportCommentSheet"; cubit: page.cubit }
    ReportSuccessSheet { id: reportSuccess; objectName: "reportCommentSuccess"; parent: Overlay.overlay }
    CompleteInfoDialog { id: completeInfo; objectName: "completeInfoDialog"; parent: Overlay.overlay; onAccepted: forumState.openQuestionnaire() }
}
