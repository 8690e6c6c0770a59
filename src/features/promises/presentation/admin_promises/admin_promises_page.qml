import QtQuick
import QtQuick.Controls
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

    AdminPromisesBody {
        anchors.fill: parent
        cubit: page.cubit
        canApprove: page.canApprove
        canReject: page.canReject
    }

    // A decision on its way: the modal loading dialog.
    LoadingDialog {
        objectName: "decisionLoading"
        closePolicy: Popup.NoAutoClose
        visible: page.cubit !== null && page.cubit.deciding.length > 0
    }
}
