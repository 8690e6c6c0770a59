import QtQuick
import QtQuick.Controls
import Tamsel

// "/forum", and the community tab of the main layout: the category tabs above either the
// grid of categories (until one is chosen) or the feed of posts, page after page, with pull
// to refresh; the moderators' pending posts and the member's own page in the bar; a button
// to write a post. Every forum page shares the one feed holder.
Page {
    id: page
    title: qsTr("Forum")
    Accessible.name: title

    property var route
    property bool inLayout: false
    signal backRequested()
    signal menuRequested()

    readonly property ForumCubit cubit: pageState.cubit

    ForumPageState {
        id: pageState
        objectName: "forumPageState"
        showsFeed: true
        onCompleteInfoRequested: completeInfo.open()
    }

    Component.onCompleted: {
        const held = route ? route.holder("forumCubit") : null
        if (held)
            pageState.cubit = held
        else
            pageState.useSharedCubit()
        if (pageState.cubit)
            pageState.cubit.open()
    }
    Component.onDestruction: pageState.dispose()

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar {
        title: page.title
        popsRoute: !page.inLayout
        onBackClicked: if (page.inLayout) page.backRequested()
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            ForumAdminPostsButton { onTap: pageState.openPendingPosts() }
            ForumUserButton { onTap: pageState.openMyPage() }
        }
    }

    ForumBody {
        anchors.fill: parent
        cubit: page.cubit
        pageState: pageState
        onMenuRequested: (postId) => postActions.openMenu(postId)
    }

    ForumFloatingActionButton {
        visible: page.cubit !== null
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        onTap: pageState.openComposer()
    }

    PostMenuHost { id: postActions; cubit: page.cubit; pageState: pageState }
    CompleteInfoDialog { id: completeInfo; parent: Overlay.overlay; onAccepted: pageState.openQuestionnaire() }
}
