import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tamsel

// "/promises-admin": pending promises of men and of women, each accepted or rejected by a
// moderator who holds that right. A decided card leaves its list at once.
Page {
    id: page
    title: qsTr("Promises")
    Accessible.name: title

    property var route
    readonly property AdminPromisesCubit cubit: route ? route.holder("adminPromisesCubit") : null
    readonly property bool canApprove: CurrentUser.signedIn && CurrentUser.can("community_story", "approve")
    readonly property bool canReject: CurrentUser.signedIn && CurrentUser.can("community_story", "reject")

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title; centreTitle: true }

    AdminPromisesPageState { id: adminState; cubit: page.cubit }
    Component.onCompleted: if (cubit) cubit.load(true)
    Component.onDestruction: adminState.dispose()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        MaleFemaleTabBar {
            Layout.fillWidth: true
            Layout.margins: 12
            selectedIndex: page.cubit ? page.cubit.viewIndex : 0
            onChosen: (index) => page.cubit.changeView(index)
        }
        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: page.cubit ? page.cubit.viewIndex : 0
            Repeater {
                model: 2
                delegate: PagedListView {
                    id: pending
                    required property int index
                    readonly property bool male: index === 0
                    readonly property var listModel: page.cubit ? (male ? page.cubit.males : page.cubit.females) : null
                    namePrefix: male ? "pendingMales" : "pendingFemales"
                    count: listModel ? listModel.count : 0
                    loading: listModel !== null && listModel.loading
                    failed: page.cubit !== null && page.cubit.failedLists[index] === true
                    errorMessage: page.cubit ? page.cubit.errorMessages[index] : ""
                    emptyText: qsTr("No promises sent")
                    emptyImage: "qrc:/assets/images/empty_pending_promises.svg"
                    model: listModel
                    topMargin: 4
                    bottomMargin: 16
                    sideMargin: 16
                    spacing: 10
                    delegate: PendingPromiseCard {
                        width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
                        promiseId: model.promiseId
                        content: model.content
                        anonymous: model.anonymous
                        authorName: model.authorName
                        authorPicture: model.authorPicture
                        authorIsAdmin: model.authorIsAdmin
                        authorIsMale: model.authorIsMale
                        isBadged: model.isBadged
                        badgeName: model.badgeName
                        shieldPicture: model.shieldPicture
                        hashtags: model.hashtags
                        canApprove: page.canApprove
                        canReject: page.canReject
                        approving: page.cubit !== null && page.cubit.approving
                        onApprove: page.cubit.approvePromise(promiseId, pending.male)
                        onReject: page.cubit.rejectPromise(promiseId, pending.male)
                    }
                }
            }
        }
    }

    // A decision on its way: the modal loading dialog.
    LoadingDialog {
        objectName: "decisionLoading"
        closePolicy: Popup.NoAutoClose
        visible: page.cubit !== null && page.cubit.deciding.length > 0
    }
}
