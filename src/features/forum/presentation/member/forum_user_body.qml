import QtQuick
import Tamsel

// The member page's body: the loading mark or the error while the member comes; then, in one
// scrolling column, the member's card, the statistics and the tabs.
Item {
    id: root
    property ForumUserCubit cubit
    property ForumCubit forumCubit
    property ForumPageState forumState
    signal menuRequested(int postId)

    AppLoading {
        visible: root.cubit !== null && root.cubit.status === LoadStatus.Loading
    }
    ErrorContainer {
        objectName: "forumUserError"
        anchors.centerIn: parent
        visible: root.cubit !== null && root.cubit.status === LoadStatus.Failed
        message: root.cubit ? root.cubit.errorMessage : ""
    }
    Flickable {
        id: flick
        objectName: "forumUserContent"
        anchors.fill: parent
        visible: root.cubit !== null && root.cubit.status === LoadStatus.Loaded
        contentHeight: column.implicitHeight + 20
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true
        Column {
            id: column
            x: 16
            y: 12
            width: flick.width - 32
            spacing: 12
            ForumUserDetailsWidget { width: parent.width; cubit: root.cubit }
            ForumUserStatisticsWidget { width: parent.width; cubit: root.cubit }
            ForumUserTabs {
                width: parent.width
                cubit: root.cubit
                forumCubit: root.forumCubit
                forumState: root.forumState
                viewport: flick
                onMenuRequested: (postId) => root.menuRequested(postId)
            }
        }
    }
}
