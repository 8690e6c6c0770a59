import QtQuick
import QtQuick.Controls
import Tamsel

// "/notifications": the server's notifications, ten at a time, the next page when the list
// is scrolled to its end.
Page {
    id: page
    title: qsTr("Notifications")
    Accessible.name: title

    property var route
    readonly property NotificationsCubit cubit: route ? route.holder("NotificationsCubit") : null
    readonly property bool loading: cubit !== null && cubit.status === LoadStatus.Loading
    readonly property bool failed: cubit !== null && cubit.status === LoadStatus.Failed

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Component.onCompleted: if (cubit) cubit.pageOpened()
    Component.onDestruction: if (cubit) cubit.pageClosed()

    PagedListView {
        anchors.fill: parent
        namePrefix: "notifications"
        count: page.cubit ? page.cubit.count : 0
        loading: page.loading
        failed: page.failed
        errorMessage: page.cubit ? page.cubit.errorMessage : ""
        emptyText: qsTr("No notifications now")
        emptyImage: "qrc:/assets/images/empty_notifications.svg"
        model: page.cubit ? page.cubit.notifications : null
        topMargin: ScreenUtil.w(16)
        bottomMargin: ScreenUtil.w(16)
        sideMargin: ScreenUtil.w(16)
        spacing: 8

        delegate: NotificationItem {
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            title: model.title
            body: model.body
            createdAt: model.createdAt
            read: model.read
            onTapped: page.cubit.openNotification(index)
            onLinkActivated: (href) => page.cubit.openLink(href)
        }

    }
}
