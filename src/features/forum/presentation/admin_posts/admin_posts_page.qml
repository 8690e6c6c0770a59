import QtQuick
import QtQuick.Controls
import Tamsel

// "/adminPosts": the posts waiting for a moderator, filtered by the authors' gender and by
// category; each is accepted or rejected.
Page {
    id: page
    title: qsTr("Forum")
    Accessible.name: title

    property var route
    readonly property AdminPostsCubit cubit: route ? route.holder("adminPostsCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Component.onCompleted: {
        forumState.useSharedCubit()
        if (page.cubit)
            page.cubit.load()
    }
    Component.onDestruction: {
        pageState.dispose()
        forumState.dispose()
    }

    AdminPostsPageState { id: pageState; cubit: page.cubit }

    // The feed's holder, which shows a tapped hashtag's posts.
    ForumPageState { id: forumState }

    AdminPostsBody {
        anchors.fill: parent
        cubit: page.cubit
        onLinkActivated: (href) => pageState.openLink(href)
        onHashtagTapped: (tag) => forumState.chooseHashtag(tag)
    }
}
