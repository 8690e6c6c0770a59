import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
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
    readonly property bool categoriesLoading: cubit !== null && cubit.categoriesStatus === LoadStatus.Loading
    // No category loaded (a failed load, or none on the server): the empty view.
    readonly property bool categoriesEmpty: cubit !== null && !categoriesLoading && !cubit.hasCategories
    readonly property bool gridShown: cubit !== null && cubit.showsGrid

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
            BarButton {
                objectName: "forumPendingPosts"
                visible: CurrentUser.signedIn && CurrentUser.can("community.post", "edit")
                name: qsTr("Pending posts")
                icon: "qrc:/assets/icons/shields.svg"
                onTap: pageState.openPendingPosts()
            }
            BarButton {
                objectName: "forumMyPage"
                name: qsTr("My page")
                icon: "qrc:/assets/icons/forum_user.svg"
                onTap: pageState.openMyPage()
            }
        }
    }

    // The bar's small rounded, shadowed buttons.
    component BarButton: Item {
        id: barButton
        property string name
        property url icon
        signal tap()
        width: 36
        height: 36
        Accessible.role: Accessible.Button
        Accessible.name: name
        Accessible.onPressAction: barButton.tap()
        DropShadow {
            anchors.fill: box
            source: box
            radius: 3
            samples: 7
            color: Theme.cardShadowColor
        }
        Rectangle {
            id: box
            anchors.fill: parent
            radius: 10
            color: Theme.cardColor
        }
        AppSVGImage { anchors.centerIn: parent; width: 20; height: 20; source: barButton.icon; tint: Theme.primaryColor }
        MouseArea { anchors.fill: parent; onClicked: barButton.tap() }
    }

    AppLoading {
        objectName: "forumCategoriesLoading"
        visible: page.categoriesLoading
    }
    NoDataWidget {
        objectName: "forumCategoriesEmpty"
        anchors.centerIn: parent
        visible: page.categoriesEmpty
    }

    Column {
        id: body
        anchors.fill: parent
        visible: page.cubit !== null && !page.categoriesLoading && !page.categoriesEmpty
        spacing: 8

        ForumTabBar {
            id: tabBar
            width: parent.width
            tabs: page.cubit ? page.cubit.tabs : []
            selectedId: page.cubit ? page.cubit.selectedCategoryId : -1
            onChosen: (id) => page.cubit.chooseTab(id)
        }
        Rectangle {
            id: hashtagHeader
            objectName: "forumHashtagHeader"
            // Above the feed's posts or its empty view; not over its first load or failure.
            visible: page.cubit !== null && page.cubit.selectedHashtag !== "" && !page.gridShown
                     && (feed.count > 0 || (!feed.loading && !feed.failed))
            x: 16
            width: parent.width - 32
            height: 40
            radius: 12
            color: Theme.colors.primaryTintLight
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                text: page.cubit ? "#" + page.cubit.selectedHashtag : ""
                textFormat: Text.PlainText
                font: Theme.font(15, 600)
                color: Theme.primaryColor
            }
            Item {
                objectName: "forumHashtagClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Close")
                Accessible.onPressAction: page.cubit.closeHashtag()
                AppSVGImage { anchors.centerIn: parent; width: 16; height: 16; source: "qrc:/assets/icons/close.svg"; tint: Theme.primaryColor }
                MouseArea { anchors.fill: parent; onClicked: page.cubit.closeHashtag() }
            }
        }
        Item {
            width: parent.width
            height: body.height - tabBar.height - body.spacing
                    - (hashtagHeader.visible ? 40 + body.spacing : 0)

            ForumCategoriesGrid {
                anchors.fill: parent
                visible: page.gridShown
                tabs: page.cubit ? page.cubit.tabs : []
                onChosen: (id) => page.cubit.chooseCategory(id)
            }
            PagedListView {
                id: feed
                anchors.fill: parent
                visible: !page.gridShown
                namePrefix: "forumPosts"
                count: page.cubit ? page.cubit.posts.count : 0
                loading: page.cubit !== null && page.cubit.postsStatus === LoadStatus.Loading
                failed: page.cubit !== null && page.cubit.postsStatus === LoadStatus.Failed
                errorMessage: page.cubit ? page.cubit.postsError : ""
                emptyAnimation: "qrc:/assets/lottie/empty_posts.json"
                model: page.cubit ? page.cubit.posts : null
                topMargin: 4
                bottomMargin: ScreenUtil.w(80)
                sideMargin: ScreenUtil.w(16)
                spacing: ScreenUtil.w(16)
                reuseItems: true

                delegate: PostCard {
                    width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
                    post: model
                    underlay: ListView.view.contentItem
                    viewport: ListView.view
                    showsReviewer: CurrentUser.isSuperAdmin
                    onTapped: pageState.openPost(postId)
                    onCommentTapped: pageState.openPost(postId)
                    onAuthorTapped: pageState.openAuthor(postId)
                    feed: page.cubit
                    onLikeTapped: page.cubit.toggleLike(postId)
                    onHashtagTapped: (tag) => page.cubit.chooseHashtag(tag)
                    onCategoryTapped: (id) => page.cubit.chooseCategory(id)
                    onLinkActivated: (href) => pageState.openLink(href)
                    onAttachedLinkTapped: (url) => pageState.openAttachedLink(url)
                    onMenuTapped: postActions.openMenu(postId)
                }

                onPulled: (position) => { if (page.cubit) page.cubit.pull(position) }
            }
        }
    }

    Rectangle {
        objectName: "forumWritePost"
        visible: page.cubit !== null
        width: 56
        height: 56
        radius: 28
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        color: Theme.primaryColor
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Write a post")
        Accessible.onPressAction: pageState.openComposer()
        AppSVGImage { anchors.centerIn: parent; width: 24; height: 24; source: "qrc:/assets/icons/forum_pen.svg"; tint: Colours.onAccent }
        MouseArea { anchors.fill: parent; onClicked: pageState.openComposer() }
    }

    PostActions { id: postActions; cubit: page.cubit; pageState: pageState }
    CompleteInfoDialog { id: completeInfo; parent: Overlay.overlay; onAccepted: pageState.openQuestionnaire() }
}
