import QtQuick
import QtQuick.Controls
import Tamsel

// "/notifications": the server's notifications, ten at a time, the next page when the list
// is scrolled to its end; pulling the list down starts again from the first page.
Page {
    id: page
    title: L.t("Notifications", "الإشعارات")
    Accessible.name: title

    property var route
    readonly property NotificationsCubit cubit: route ? route.holder("NotificationsCubit") : null
    readonly property bool loading: cubit !== null && cubit.status === LoadStatus.Loading
    readonly property bool failed: cubit !== null && cubit.status === LoadStatus.Failed

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Component.onCompleted: if (cubit) cubit.pageOpened()
    Component.onDestruction: if (cubit) cubit.pageClosed()

    AppLoading {
        objectName: "notificationsLoading"
        visible: page.cubit && page.cubit.count === 0 && page.loading
    }
    RetryErrorView {
        objectName: "notificationsError"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: page.cubit && page.cubit.count === 0 && page.failed
        message: page.cubit ? page.cubit.errorMessage : ""
        onRetry: page.cubit.refreshNotifications()
    }
    NoDataWidget {
        objectName: "notificationsEmpty"
        anchors.centerIn: parent
        visible: page.cubit && page.cubit.count === 0 && !page.loading && !page.failed
        text: L.t("No notifications now", "لا يوجد إشعارات حاليا")
        image: "qrc:/assets/images/empty_notifications.svg"
    }

    Column {
        anchors.fill: parent
        visible: page.cubit && page.cubit.count > 0

        ListView {
            id: list
            objectName: "notificationsList"
            width: parent.width
            height: parent.height - (more.visible ? more.height : 0)
            clip: true
            topMargin: ScreenUtil.w(16)
            bottomMargin: ScreenUtil.w(16)
            leftMargin: ScreenUtil.w(16)
            rightMargin: ScreenUtil.w(16)
            spacing: 8
            boundsBehavior: Flickable.DragAndOvershootBounds
            model: page.cubit ? page.cubit.notifications : null

            delegate: NotificationItem {
                width: list.width - list.leftMargin - list.rightMargin
                title: model.title
                body: model.body
                createdAt: model.createdAt
                read: model.read
                onTapped: page.cubit.openNotification(index)
                onLinkActivated: (href) => page.cubit.openLink(href)
            }

            onContentYChanged: {
                if (page.cubit && !dragging)
                    page.cubit.scroll(contentY - originY + topMargin, contentHeight + topMargin + bottomMargin - height)
            }
            onMovementEnded: {
                if (page.cubit)
                    page.cubit.scroll(contentY - originY + topMargin, contentHeight + topMargin + bottomMargin - height)
            }
            onDragEnded: {
                if (page.cubit && page.cubit.isPulledToRefresh(contentY - originY + topMargin))
                    page.cubit.refreshNotifications()
            }
        }
        Item {
            id: more
            width: parent.width
            height: 48
            visible: page.loading
            AppLoading { objectName: "notificationsMoreLoading" }
        }
    }
}
