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
    readonly property bool loaded: cubit !== null && cubit.status === LoadStatus.Loaded

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Component.onCompleted: if (page.cubit) page.cubit.openMember(page.userId, page.anonymous)
    Component.onDestruction: forumState.dispose()

    ForumPageState {
        id: forumState
        tellsPins: false
        cubit: page.forumCubit
        onPostDeleted: if (page.cubit) page.cubit.reloadPosts()
        onPostSaved: if (page.cubit) page.cubit.reloadSavedPosts()
    }
    PostActions { id: postActions; cubit: page.forumCubit; pageState: forumState }

    AppLoading {
        visible: page.cubit !== null && page.cubit.status === LoadStatus.Loading
    }
    ErrorContainer {
        objectName: "forumUserError"
        anchors.centerIn: parent
        visible: page.cubit !== null && page.cubit.status === LoadStatus.Failed
        message: page.cubit ? page.cubit.errorMessage : ""
    }

    ListView {
        id: list
        objectName: "forumUserContent"
        anchors.fill: parent
        visible: page.loaded
        clip: true
        leftMargin: 16
        rightMargin: 16
        spacing: 10
        model: page.cubit ? page.cubit.currentList : null
        // The page opens on the member: until the reader moves the list, the top stays in
        // view while the head takes its height, which would otherwise push it above the top.
        property bool keepsTop: true
        onMovementStarted: keepsTop = false
        onVisibleChanged: if (visible && keepsTop) positionViewAtBeginning()
        header: Column {
            width: list.width - 32
            onHeightChanged: if (list.keepsTop) list.positionViewAtBeginning()
            spacing: 12
            topPadding: 12
            bottomPadding: 8
            ForumUserDetails { width: parent.width; cubit: page.cubit }
            ForumUserStatistics { width: parent.width; cubit: page.cubit }
            Row {
                objectName: "forumUserTabs"
                // While the lists load, the loading mark stands in their place.
                visible: page.cubit !== null && page.cubit.tabs.length > 0 && !page.cubit.listsLoading
                width: parent.width
                Repeater {
                    model: page.cubit ? page.cubit.tabs : []
                    Rectangle {
                        required property var modelData
                        required property int index
                        objectName: "forumUserTab" + index
                        width: parent.width / Math.max(1, page.cubit.tabs.length)
                        height: 40
                        color: "transparent"
                        Accessible.role: Accessible.PageTab
                        Accessible.name: modelData
                        Text {
                            anchors.centerIn: parent
                            text: modelData
                            textFormat: Text.PlainText
                            font: Theme.font(12, page.cubit.tab === index ? 700 : 400)
                            color: page.cubit.tab === index ? Theme.primaryColor : Theme.textTheme.bodyMedium.color
                        }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 2
                            color: page.cubit.tab === index ? Theme.primaryColor : Theme.dividerColor
                        }
                        Accessible.onPressAction: page.cubit.changeTab(index)
                        MouseArea { anchors.fill: parent; onClicked: page.cubit.changeTab(index) }
                    }
                }
            }
            Item {
                objectName: "forumUserListsLoading"
                width: parent.width
                height: ScreenUtil.h(100)
                visible: page.cubit !== null && page.cubit.listsLoading
                AppLoading {}
            }
            NoCommentsWidget {
                objectName: "forumUserNoComments"
                visible: page.cubit !== null && page.cubit.showsComments && page.cubit.tabs.length > 0
                         && !page.cubit.listsLoading && list.count === 0
                width: parent.width
            }
            NoDataAnimationWidget {
                objectName: "forumUserEmpty"
                visible: page.cubit !== null && !page.cubit.showsComments && page.cubit.tabs.length > 0
                         && !page.cubit.listsLoading && list.count === 0
                width: parent.width
                animation: "qrc:/assets/lottie/not_found.json"
            }
        }
        delegate: Loader {
            required property var model
            required property int index
            width: list.width - 32
            sourceComponent: page.cubit.showsComments ? commentRow : postRow
            Component {
                id: postRow
                PostCard {
                    post: model
                    showsReviewer: CurrentUser.isSuperAdmin
                    onTapped: forumState.openPost(postId)
                    onCommentTapped: forumState.openPost(postId)
                    onAuthorTapped: forumState.openAuthor(postId)
                    feed: page.forumCubit
                    onLikeTapped: if (page.forumCubit) page.forumCubit.toggleLike(postId)
                    onHashtagTapped: (tag) => forumState.chooseHashtag(tag)
                    onCategoryTapped: (id) => { if (page.forumCubit) page.forumCubit.chooseCategory(id) }
                    onLinkActivated: (href) => forumState.openLink(href)
                    onAttachedLinkTapped: (url) => forumState.openAttachedLink(url)
                    onMenuTapped: postActions.openMenu(postId)
                }
            }
            Component {
                id: commentRow
                UserCommentCard { comment: model }
            }
        }
    }
}
