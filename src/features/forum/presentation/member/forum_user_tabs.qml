import QtQuick
import Tamsel

// The member's tabs and the chosen tab's list: the loading mark while the lists load;
// nothing on an anonymous page.
Column {
    id: root
    property ForumUserCubit cubit
    property ForumCubit forumCubit
    property ForumPageState forumState
    property Flickable viewport
    signal menuRequested(int postId)
    readonly property bool loading: cubit !== null && cubit.listsLoading
    readonly property bool shown: cubit !== null && cubit.tabs.length > 0 && !loading
    spacing: 12

    Item {
        objectName: "forumUserListsLoading"
        width: parent.width
        height: ScreenUtil.h(100)
        visible: root.loading
        AppLoading {}
    }
    ForumUserTabBar {
        visible: root.shown
        width: parent.width
        cubit: root.cubit
    }
    Loader {
        active: root.shown
        visible: active
        width: parent.width
        sourceComponent: root.cubit === null ? null
                         : root.cubit.showsComments ? commentsView
                         : root.cubit.tab === 2 ? favouritesView : postsView
    }
    Component {
        id: postsView
        ForumUserPostsView {
            cubit: root.cubit
            forumCubit: root.forumCubit
            forumState: root.forumState
            viewport: root.viewport
            onMenuRequested: (postId) => root.menuRequested(postId)
        }
    }
    Component {
        id: commentsView
        ForumUserCommentsView { cubit: root.cubit }
    }
    Component {
        id: favouritesView
        ForumUserFavouritesView {
            cubit: root.cubit
            forumCubit: root.forumCubit
            forumState: root.forumState
            viewport: root.viewport
            onMenuRequested: (postId) => root.menuRequested(postId)
        }
    }
}
