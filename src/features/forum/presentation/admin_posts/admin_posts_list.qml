import QtQuick
import Tamsel

// The pending posts one under another (the page scrolls, not the list), then the next page's
// loading mark; the loading mark, the error or the empty animation in their place.
Column {
    id: root
    property AdminPostsCubit cubit
    // The height the first load's mark is centred in.
    property real viewHeight: 600
    signal linkActivated(string href)
    signal hashtagTapped(string tag)

    readonly property var posts: cubit ? cubit.posts : null
    readonly property int count: posts ? posts.count : 0

    spacing: 8
    Item {
        width: parent.width
        height: visible ? root.viewHeight / 2 : 0
        visible: root.count === 0 && root.cubit !== null && root.cubit.posts.loading
        AppLoading { objectName: "adminPostsLoading" }
    }
    ErrorContainer {
        objectName: "adminPostsError"
        width: parent.width
        visible: root.count === 0 && root.cubit !== null && !root.cubit.posts.loading
                 && root.cubit.status === LoadStatus.Failed
        message: root.cubit ? root.cubit.errorMessage : ""
    }
    NoDataAnimationWidget {
        objectName: "adminPostsEmptyAnimation"
        width: parent.width
        visible: root.count === 0 && root.cubit !== null && !root.cubit.posts.loading
                 && root.cubit.status !== LoadStatus.Failed
        animation: "qrc:/assets/lottie/empty_posts.json"
    }
    Column {
        objectName: "adminPostsList"
        width: parent.width
        spacing: 12
        Repeater {
            model: root.posts
            delegate: AdminPostWidget {
                width: root.width
                cubit: root.cubit
                onLinkActivated: (href) => root.linkActivated(href)
                onHashtagTapped: (tag) => root.hashtagTapped(tag)
            }
        }
    }
    Item {
        width: parent.width
        height: visible ? ScreenUtil.h(100) : 0
        visible: root.count > 0 && root.cubit !== null && root.cubit.posts.loading
        AppLoading { objectName: "adminPostsMoreLoading" }
    }
}
