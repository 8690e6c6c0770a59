import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tamsel

// "/admin-notifications": the announcements in three tabs (all, sent, scheduled), each paged
// on its own; an announcement opens for editing or is sent from its menu, within the
// administrator's rights.
Page {
    id: page
    title: qsTr("Notifications")
    Accessible.name: title

    property var route
    readonly property AdminNotificationsCubit cubit: route ? route.holder("AdminNotificationsCubit") : null
    readonly property bool canCreate: CurrentUser.signedIn && CurrentUser.can("announcement", "create")

    background: Rectangle { color: Theme.scaffoldBackground }
    header: Column {
        SidePageAppBar { title: page.title }
        TabBar {
            id: tabs
            objectName: "announcementTabs"
            width: parent.width
            Material.accent: Theme.primaryColor
            Material.foreground: Theme.appBarForeground
            background: Rectangle { color: Theme.appBarBackground }
            AppTabButton { objectName: "allTab"; text: qsTr("All"); fontSize: 12 }
            AppTabButton { objectName: "sentTab"; text: qsTr("Sent Notifications"); fontSize: 12 }
            AppTabButton { objectName: "scheduledTab"; text: qsTr("Scheduled Notifications"); fontSize: 12 }
        }
        AnnouncementRow {
            width: parent.width
            header: true
            notificationId: qsTr("Id")
            title: qsTr("Title")
            time: qsTr("Creation date")
            processes: qsTr("Processes")
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: tabs.currentIndex
        Repeater {
            model: page.cubit ? page.cubit.tabs : []
            // Each tab loads its first page when it is first shown and keeps its list.
            Loader {
                id: tabLoader
                required property var modelData
                required property int index
                active: StackLayout.isCurrentItem || item !== null
                sourceComponent: PagedListView {
                    namePrefix: ["all", "sent", "scheduled"][tabLoader.index] + "Announcements"
                    count: tabLoader.modelData.list.count
                    loading: tabLoader.modelData.status === LoadStatus.Loading
                    failed: tabLoader.modelData.status === LoadStatus.Failed
                    errorMessage: tabLoader.modelData.errorMessage
                    emptyText: qsTr("No data")
                    model: tabLoader.modelData.list
                    topMargin: 8
                    bottomMargin: 88
                    sideMargin: 12
                    spacing: 8
                    delegate: AnnouncementRow {
                        width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
                        notificationId: String(model.notificationId)
                        title: model.title
                        time: model.createdAgo
                        onEdit: Context.pushNamed("/admin-create-notification", model.notificationId)
                        onSend: page.cubit.send(model.notificationId)
                    }
                    Component.onCompleted: page.cubit.load(tabLoader.index)
                    onPulled: (position) => page.cubit.pull(tabLoader.index, position)
                }
            }
        }
    }

    Rectangle {
        objectName: "addAnnouncementButton"
        visible: page.canCreate
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 56
        height: 56
        radius: 28
        color: Theme.primaryColor
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("New Notifications")
        Accessible.onPressAction: Context.pushNamed("/admin-create-notification")
        Text {
            anchors.centerIn: parent
            text: "+"
            font: Theme.font(30, 700)
            color: Colours.onAccent
        }
        MouseArea {
            anchors.fill: parent
            onClicked: Context.pushNamed("/admin-create-notification")
        }
    }
}
