import QtQuick
import QtQuick.Controls
import Tamsel

// "/promises": latest, most liked, the member's own and saved promises, and the button that
// writes a new one (after the posting cool-down). The page has no app bar: the back arrow
// before the tabs, and Escape or the Back key, stand in for the phone's back gesture.
Page {
    id: page
    title: qsTr("Healing Promises")
    Accessible.name: title
    focus: true
    Keys.onEscapePressed: body.goBack()
    Keys.onBackPressed: body.goBack()

    property var route
    readonly property PromisesCubit cubit: route ? route.holder("promisesCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }

    PromisesPageState {
        id: feedState
        cubit: page.cubit
        ownsHolder: true
        onTextCopied: (message) => copiedSnack.show(message)
    }
    SnackBar { id: copiedSnack; objectName: "promiseCopiedSnack" }
    Component.onCompleted: if (cubit) cubit.showTab(0)
    Component.onDestruction: feedState.dispose()

    Connections {
        target: page.cubit
        function onPostingClosed() { closedDialog.open() }
        function onCreationNotAvailable(next) { timerDialog.openFor(next) }
        function onSentForReview() { sentDialog.open() }
    }
    PromiseCreationSuccessDialog { id: sentDialog }

    ShareImageDialog { id: shareDialog; imageHeight: 100; captureDelay: 150 }
    readonly property alias shareDialog: shareDialog
    PromisesTimerDialog { id: timerDialog; objectName: "promiseTimerDialog"; onEnded: feedState.openComposer() }
    PostingClosedDialog { id: closedDialog }

    PromisesBody {
        id: body
        anchors.fill: parent
        cubit: page.cubit
        pageState: feedState
        onShareRequested: (card) => shareDialog.capture(card)
    }

    PromisesFloatingActionButton {
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: 20
        cubit: page.cubit
    }
    LoadingDialog {
        objectName: "promiseTimerLoading"
        closePolicy: Popup.NoAutoClose
        visible: page.cubit !== null && page.cubit.checkingTimer
    }
}
