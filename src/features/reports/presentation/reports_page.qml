import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tamsel

// "/reports": the open reports of the forum and of the tribes, in two tabs each loaded when
// first shown; every card offers Ignore, Delete and Mute, and its owner's menu the two bans.
// The controls stay visible without a right: a tap then says so.
Page {
    id: page
    title: qsTr("Reports")
    Accessible.name: title

    property var route
    readonly property ReportsCubit cubit: route ? route.holder("ReportsCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: Column {
        SidePageAppBar { title: page.title }
        TabBar {
            id: tabs
            objectName: "reportTabs"
            width: parent.width
            Material.accent: Theme.primaryColor
            Material.foreground: Theme.appBarForeground
            background: Rectangle { color: Theme.appBarBackground }
            AppTabButton { objectName: "forumTab"; text: qsTr("Forum") }
            AppTabButton { objectName: "tribesTab"; text: qsTr("Tribes") }
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: tabs.currentIndex
        Repeater {
            model: page.cubit ? page.cubit.tabs : []
            Loader {
                id: tabLoader
                required property var modelData
                required property int index
                active: StackLayout.isCurrentItem || item !== null
                sourceComponent: PagedListView {
                    namePrefix: tabLoader.index === 0 ? "forumReports" : "tribesReports"
                    count: tabLoader.modelData.list.count
                    loading: tabLoader.modelData.status === LoadStatus.Loading
                    failed: tabLoader.modelData.status === LoadStatus.Failed
                    errorMessage: tabLoader.modelData.errorMessage
                    emptyText: qsTr("There is no sent reports right now")
                    emptyImage: "qrc:/assets/icons/empty_reports_icon.svg"
                    emptyImageSize: 160
                    emptyGap: 16
                    model: tabLoader.modelData.list
                    topMargin: 16
                    bottomMargin: 16
                    sideMargin: 16
                    spacing: 16
                    delegate: ReportCard {
                        width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
                        cubit: page.cubit
                        tribe: tabLoader.index === 1
                        reportId: model.reportId
                        reason: model.reason
                        createdAt: model.createdDate
                        isPost: model.isPost
                        ownerName: model.ownerName
                        ownerPicture: model.ownerPicture
                        reporterName: model.reporterName
                        reporterPicture: model.reporterPicture
                        postContent: model.postContent
                        postAttachment: model.postAttachment
                        postAttachmentIsVideo: model.postAttachmentIsVideo
                        postLink: model.postLink
                        postLinkTitle: model.postLinkTitle
                        hasComment: model.hasComment
                        commentText: model.commentText
                        commentAttachment: model.commentAttachment
                        commentAttachmentIsImage: model.commentAttachmentIsImage
                    }
                    Component.onCompleted: page.cubit.load(tabLoader.index)
                }
            }
        }
    }

    ReportConfirmDialog {
        id: confirmDialog
        objectName: "reportConfirmDialog"
        cubit: page.cubit
    }
    Connections {
        target: page.cubit
        function onConfirmRequested(action, id, tribe) { confirmDialog.ask(action, id, tribe) }
    }
}
