import QtQuick
import QtQuick.Controls
import Tamsel

// "/female-verification-requests" and (toRevise) "/pending-verification-requests": the
// members' voice recordings waiting for a decision, or the ones set aside. Each card plays
// its recording and offers Accept, Reject and (waiting ones only) Pend.
Page {
    id: page
    property var route
    property bool toRevise: false
    readonly property AdminVerificationRequestsCubit cubit: route ? route.holder("AdminVerificationRequestsCubit") : null

    title: toRevise ? qsTr("Pending Voices") : qsTr("Verification Requests")
    Accessible.name: title
    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar {
        title: page.title
        AppSVGImage {
            objectName: "pendingVoicesButton"
            visible: !page.toRevise
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 16
            width: 24
            height: 24
            source: "qrc:/assets/icons/timer_stop.svg"
            tint: Theme.appBarForeground
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Pending Voices")
            Accessible.onPressAction: Context.pushNamed("/pending-verification-requests")
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                onClicked: Context.pushNamed("/pending-verification-requests")
            }
        }
    }

    Component.onCompleted: {
        if (!cubit)
            return
        cubit.toRevise = toRevise
        cubit.load()
    }

    PagedListView {
        anchors.fill: parent
        namePrefix: "verificationRequests"
        count: page.cubit ? page.cubit.requests.count : 0
        loading: page.cubit !== null && page.cubit.status === LoadStatus.Loading
        failed: page.cubit !== null && page.cubit.status === LoadStatus.Failed
        errorMessage: page.cubit ? page.cubit.errorMessage : ""
        emptyText: qsTr("No Requests Sent")
        model: page.cubit ? page.cubit.requests : null
        topMargin: 16
        bottomMargin: 16
        sideMargin: 16
        spacing: 12
        delegate: VerificationRequestCard {
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            requestId: model.requestId
            userName: model.userName
            userImage: model.userImage
            attachment: model.attachment
            showPend: !page.toRevise
            busy: page.cubit !== null && page.cubit.busyIds.indexOf(model.requestId) >= 0
            onAccept: page.cubit.acceptRequest(model.requestId)
            onReject: page.cubit.rejectRequest(model.requestId)
            onPend: page.cubit.pendRequest(model.requestId)
        }
    }
}
