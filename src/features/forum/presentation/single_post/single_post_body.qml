import QtQuick
import QtQuick.Controls
import Tamsel

// The single post page's body: the loading mark or the error while no post is held; else
// the post's card and its thread in one list, pulled down to reload.
Item {
    id: root
    property SinglePostCubit cubit
    // The feed holder, which runs the post card's like.
    property ForumCubit forumCubit
    signal menuRequested(int commentId)
    signal commentAuthorTapped(int commentId)
    // The post card's taps.
    signal postMenuRequested(int postId)
    signal authorTapped(int postId)
    signal hashtagTapped(string tag)
    signal linkActivated(string href)
    signal attachedLinkTapped(string url)

    readonly property bool hasPost: cubit !== null && cubit.hasPost

    AppLoading {
        objectName: "singlePostLoading"
        visible: !root.hasPost && root.cubit !== null && root.cubit.status === LoadStatus.Loading
    }
    ErrorContainer {
        objectName: "singlePostError"
        anchors.centerIn: parent
        visible: !root.hasPost && root.cubit !== null && root.cubit.status === LoadStatus.Failed
        message: root.cubit ? root.cubit.errorMessage : ""
    }
    NoDataWidget {
        objectName: "singlePostNoData"
        anchors.centerIn: parent
        visible: !root.hasPost && root.cubit !== null && root.cubit.status !== LoadStatus.Loading
                 && root.cubit.status !== LoadStatus.Failed
    }

    ListView {
        id: list
        objectName: "thread"
        anchors.fill: parent
        visible: root.hasPost
        clip: true
        leftMargin: 12
        rightMargin: 12
        spacing: 0
        boundsBehavior: Flickable.DragAndOvershootBounds
        // A reload shows the loading mark in place of the comments.
        model: root.cubit && !root.cubit.reloading ? root.cubit.comments : null
        onDragEnded: if (root.cubit) root.cubit.pull(contentY - originY + topMargin)
        // The page opens on the post, above its thread: until the reader moves the list, the
        // top stays in view while the card takes its height (its picture, its text), which
        // would otherwise push the card above the top.
        property bool keepsTop: true
        onMovementStarted: keepsTop = false
        onVisibleChanged: if (visible) positionViewAtBeginning()

        header: Column {
            width: list.width - list.leftMargin - list.rightMargin
            onHeightChanged: if (list.keepsTop) list.positionViewAtBeginning()
            spacing: 8
            topPadding: 12
            // The post's card, without what a card in a list does on a tap (opening the post,
            // filtering by its category).
            Repeater {
                model: root.cubit ? root.cubit.postRow : null
                delegate: PostWidget {
                    required property var model
                    objectName: "singlePostCard"
                    width: parent.width
                    post: model
                    inList: false
                    viewport: list
                    showsReviewer: CurrentUser.isSuperAdmin
                    onAuthorTapped: root.authorTapped(postId)
                    feed: root.forumCubit
                    onLikeTapped: if (root.forumCubit) root.forumCubit.toggleLike(postId)
                    onHashtagTapped: (tag) => root.hashtagTapped(tag)
                    onLinkActivated: (href) => root.linkActivated(href)
                    onAttachedLinkTapped: (url) => root.attachedLinkTapped(url)
                    onMenuTapped: root.postMenuRequested(postId)
                }
            }
            Item {
                objectName: "threadReloading"
                width: parent.width
                height: ScreenUtil.h(100) + 32
                visible: root.cubit !== null && root.cubit.reloading
                AppLoading {}
            }
            NoCommentsWidget {
                objectName: "noComments"
                visible: list.count === 0 && !(root.cubit !== null && root.cubit.reloading)
                width: parent.width
            }
            Item { width: 1; height: 4 }
        }
        // The thread's rows: each comment, then its unfolded replies.
        delegate: CommentThreadRow {
            cubit: root.cubit
            onMenuRequested: (commentId) => root.menuRequested(commentId)
            onAuthorTapped: (commentId) => root.commentAuthorTapped(commentId)
            onLinkActivated: (href) => root.linkActivated(href)
            onHashtagTapped: (tag) => root.hashtagTapped(tag)
        }
    }
}
