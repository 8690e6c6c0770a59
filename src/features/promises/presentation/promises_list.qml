import QtQuick
import QtQuick.Controls
import Tamsel

// One tab of promises (or one hashtag's): paged, pulled to refresh, each card sharable. While
// the first page loads a thin bar runs along the top; an empty list (or one that could not be
// loaded) shows the empty picture, which can still be pulled to load again.
PagedListView {
    id: root
    property PromisesCubit cubit: null
    // A PromisesCubit kind.
    property int kind: PromisesCubit.Latest
    property PromisesPageState pageState: null
    signal shareRequested(Item card)

    readonly property var listModel: cubit === null ? null : cubit.listOf(kind)
    readonly property bool listLoading: listModel !== null && listModel.loading

    namePrefix: "promises" + kind
    count: listModel ? listModel.count : 0
    // The round loader only under listed cards, for a further page.
    loading: listLoading && count > 0
    emptyShown: false
    model: listModel
    topMargin: 12
    bottomMargin: 80
    sideMargin: 16
    spacing: 10

    OfflinePromisesList {
        objectName: root.namePrefix + "FirstLoad"
        anchors.top: parent.top
        width: parent.width
        visible: root.count === 0 && root.listLoading
    }

    Flickable {
        id: emptyArea
        objectName: root.namePrefix + "EmptyArea"
        anchors.fill: parent
        visible: root.count === 0 && !root.listLoading
        contentHeight: height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds
        NoDataWidget {
            objectName: root.namePrefix + "NoData"
            anchors.centerIn: parent
        }
        onDragEnded: root.pulled(contentY - originY)
    }

    delegate: PromisingCard {
        id: card
        width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
        promiseId: model.promiseId
        content: model.content
        likesCount: model.likesCount
        liked: model.liked
        bookmarked: model.bookmarked
        pinned: model.pinned
        anonymous: model.anonymous
        authorName: model.authorName
        authorPicture: model.authorPicture
        authorIsAdmin: model.authorIsAdmin
        authorIsMale: model.authorIsMale
        isBadged: model.isBadged
        badgeName: model.badgeName
        shieldPicture: model.shieldPicture
        hashtags: model.hashtags
        createdAt: model.createdAt
        canPin: CurrentUser.signedIn && CurrentUser.isAdmin
        onLikeClicked: root.cubit.toggleLike(promiseId)
        onBookmarkClicked: root.cubit.toggleBookmark(promiseId)
        onPinClicked: root.cubit.togglePin(promiseId)
        onShareClicked: root.shareRequested(card)
        onHashtagClicked: (hashtag) => root.pageState.openHashtag(hashtag)
        onTextLongPressed: root.pageState.copyText(model.plainContent)
    }

    onPulled: (position) => { if (cubit) cubit.pull(kind, position) }
}
