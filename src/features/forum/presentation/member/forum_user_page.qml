import QtQuick
import QtQuick.Controls
import Tamsel

// "/forumUser": a member's public profile (picture and name, or the anonymous placeholder;
// role and membership date; four statistics) and the tabs of their posts, comments and saved
// posts as far as the viewer may see them.
Page {
    id: page
    title: qsTr("Profile")
    Accessible.name: title

    property var route
    property string userId
    property bool anonymous: false
    readonly property ForumUserCubit cubit: route ? route.holder("forumUserCubit") : null
    // The feed holder: the post cards' like and menu.
    readonly property ForumCubit forumCubit: route ? route.holder("forumCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Component.onCompleted: if (page.cubit) page.cubit.openMember(page.userId, page.anonymous)
    Component.onDestruction: forumState.dispose()

    ForumUserForumListener {
        id: forumState
        cubit: page.forumCubit
        memberCubit: page.cubit
    }
    PostMenuHost { id: postActions; cubit: page.forumCubit; pageState: forumState }

    ForumUserBody {
        anchors.fill: parent
        cubit: page.cubit
        forumCubit: page.forumCubit
        forumState: forumState
        onMenuRequested: (postId) => postActions.openMenu(postId)
    }
}
