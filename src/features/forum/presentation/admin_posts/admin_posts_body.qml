import QtQuick
import Tamsel

// The pending posts page's body, pulled down to load again from the first page and loading
// the next page at its end: the filters, the chosen category's chip and the posts.
Flickable {
    id: root
    property AdminPostsCubit cubit
    signal linkActivated(string href)
    signal hashtagTapped(string tag)

    readonly property var posts: cubit ? cubit.posts : null

    objectName: "adminPosts"
    contentHeight: content.height + 32
    boundsBehavior: Flickable.DragAndOvershootBounds
    clip: true

    function report() {
        if (posts !== null)
            posts.viewedAt(contentY - originY, contentHeight - height)
    }
    onContentYChanged: if (!dragging) report()
    onMovementEnded: report()
    onContentHeightChanged: report()
    onHeightChanged: report()
    onDragEnded: if (root.cubit) root.cubit.pull(contentY - originY)

    Column {
        id: content
        x: 16
        y: 8
        width: root.width - 32
        spacing: 8
        AdminPostsFilter {
            width: parent.width
            cubit: root.cubit
        }
        AdminPostsSelectedCategoryWidget {
            width: parent.width
            cubit: root.cubit
        }
        AdminPostsList {
            width: parent.width
            cubit: root.cubit
            viewHeight: root.height
            onLinkActivated: (href) => root.linkActivated(href)
            onHashtagTapped: (tag) => root.hashtagTapped(tag)
        }
    }
}
