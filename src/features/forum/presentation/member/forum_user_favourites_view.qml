import QtQuick
import Tamsel

// The saved posts as post cards, one under another, or the not-found animation when there are none.
Column {
    id: root
    property ForumUserCubit cubit
    property ForumCubit forumCubit
    property ForumPageState forumState
    property Flickable viewport
    signal menuRequested(int postId)
    readonly property var posts: cubit ? cubit.currentList : null
    spacing: 10
    NoDataAnimationWidget {
        objectName: "forumUserEmpty"
        visible: root.posts !== null && root.posts.count === 0
        width: parent.width
        animation: "qrc:/assets/lottie/not_found.json"
    }
    Repeater {
        model: root.posts
        delegate: PostWidget {
            required property var model
            width: root.width
            post: model
            inList: true
            viewport: root.viewport
            showsReviewer: CurrentUser.isSuperAdmin
            onTapped: root.forumState.openPost(postId)
            onCommentTapped: root.forumState.openPost(postId)
            onAuthorTapped: root.forumState.openAuthor(postId)
            feed: root.forumCubit
            onLikeTapped: if (root.forumCubit) root.forumCubit.toggleLike(postId)
            onHashtagTapped: (tag) => root.forumState.chooseHashtag(tag)
            onCategoryTapped: (id) => { if (root.forumCubit) root.forumCubit.chooseCategory(id) }
            onLinkActivated: (href) => root.forumState.openLink(href)
            onAttachedLinkTapped: (url) => root.forumState.openAttachedLink(url)
            onMenuTapped: root.menuRequested(postId)
        }
    }
}
