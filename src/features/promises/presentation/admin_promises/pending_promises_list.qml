import QtQuick
import Tamsel

// One gender's pending promises, paged, each card accepted or rejected by a moderator with that
// right. A decided card leaves the list at once, and the cards below it take its place.
PagedListView {
    id: pending
    property AdminPromisesCubit cubit: null
    property bool male: true
    property bool canApprove: false
    property bool canReject: false

    readonly property int listIndex: male ? 0 : 1
    readonly property var listModel: cubit ? (male ? cubit.males : cubit.females) : null
    namePrefix: male ? "pendingMales" : "pendingFemales"
    count: listModel ? listModel.count : 0
    loading: listModel !== null && listModel.loading
    failed: cubit !== null && cubit.failedLists[listIndex] === true
    errorMessage: cubit ? cubit.errorMessages[listIndex] : ""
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
        canApprove: pending.canApprove
        canReject: pending.canReject
        approving: pending.cubit !== null && pending.cubit.approving
        onApprove: pending.cubit.approvePromise(promiseId, pending.male)
        onReject: pending.cubit.rejectPromise(promiseId, pending.male)
    }
}
