import QtQuick
import QtQuick.Controls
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
        // Centred pill tabs; the chosen one sits on a light tint of the primary colour.
        Item {
            id: tabs
            objectName: "announcementTabs"
            property int currentIndex: 0
            width: parent.width
            height: 48
            Row {
                anchors.centerIn: parent
                spacing: 6
                Repeater {
                    model: [qsTr("All"), qsTr("Sent Notifications"), qsTr("Scheduled Notifications")]
                    Rectangle {
                        required property string modelData
                        required property int index
                        readonly property bool selected: tabs.currentIndex === index
                        objectName: ["allTab", "sentTab", "scheduledTab"][index]
                        width: caption.implicitWidth + 24
                        height: 34
                        radius: height / 2
                        color: selected ? Qt.alpha(Theme.primaryColor, 0.2) : "transparent"
                        Accessible.role: Accessible.PageTab
                        Accessible.name: modelData
                        Accessible.checkable: true
                        Accessible.checked: selected
                        Accessible.onPressAction: tabs.currentIndex = index
                        Text {
                            id: caption
                            anchors.centerIn: parent
                            text: parent.modelData
                            textFormat: Text.PlainText
                            font: Theme.font(12, parent.selected ? 700 : 500)
                            color: parent.selected ? Theme.primaryColor : Theme.textTheme.bodyMedium.color
                        }
                        MouseArea { anchors.fill: parent; onClicked: tabs.currentIndex = parent.index }
                    }
                }
            }
        }
        AnnouncementRow {
            x: 12
            width: parent.width - 24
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

    // While an announcement is being sent.
    LoadingDialog {
        id: sendingDialog
        objectName: "sendingDialog"
        parent: Overlay.overlay
    }
    Connections {
        target: page.cubit
        function onSendingChanged() { page.cubit.sending ? sendingDialog.open() : sendingDialog.close() }
    }
}
