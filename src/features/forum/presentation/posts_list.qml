import QtQuick
import Tamsel

// The feed of the chosen category or hashtag: the hashtag's bar above the posts, page after
// page, pulled down to reload; the loading mark, the error or the empty animation in their
// place.
Item {
    id: root
    property ForumCubit cubit
    property ForumPageState pageState
    signal menuRequested(int postId)

    readonly property bool hashtagShown: cubit !== null && cubit.selectedHashtag !== ""
                                         && (feed.count > 0 || (!feed.loading && !feed.failed))

    HashtagPostsHeader {
        id: hashtagHeader
        visible: root.hashtagShown
        x: 16
        width: parent.width - 32
        hashtag: root.cubit ? root.cubit.selectedHashtag : ""
        onCloseTapped: root.cubit.closeHashtag()
    }
    PagedListView {
        id: feed
        anchors.fill: parent
        anchors.topMargin: root.hashtagShown ? hashtagHeader.height + 8 : 0
        namePrefix: "forumPosts"
        count: root.cubit ? root.cubit.posts.count : 0
        loading: root.cubit !== null && root.cubit.postsStatus === LoadStatus.Loading
        failed: root.cubit !== null && root.cubit.postsStatus === LoadStatus.Failed
        errorMessage: root.cubit ? root.cubit.postsError : ""
        emptyAnimation: "qrc:/assets/lottie/empty_posts.json"
        model: root.cubit ? root.cubit.posts : null
        topMargin: 4
        bottomMargin: ScreenUtil.w(80)
        sideMargin: ScreenUtil.w(16)
        spacing: ScreenUtil.w(16)
        reuseItems: true

        delegate: PostWidget {
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            post: model
            underlay: ListView.view.contentItem
            viewport: ListView.view
            showsReviewer: CurrentUser.isSuperAdmin
            onTapped: root.pageState.openPost(postId)
            onCommentTapped: root.pageState.openPost(postId)
            onAuthorTapped: root.pageState.openAuthor(postId)
            feed: root.cubit
            onLikeTapped: root.cubit.toggleLike(postId)
            onHashtagTapped: (tag) => root.cubit.chooseHashtag(tag)
            onCategoryTapped: (id) => root.cubit.chooseCategory(id)
            onLinkActivated: (href) => root.pageState.openLink(href)
            onAttachedLinkTapped: (url) => root.pageState.openAttachedLink(url)
            onMenuTapped: root.menuRequested(postId)
        }

        onPulled: (position) => { if (root.cubit) root.cubit.pull(position) }
    }
}
