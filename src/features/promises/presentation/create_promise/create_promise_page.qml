import QtQuick
import QtQuick.Controls
import Tamsel

// "/create-promises": write a promise, anonymously or not, with at most one hashtag. Leaving
// with something typed asks first. A posted promise waits for review.
Page {
    id: page
    title: qsTr("Create Promise")
    Accessible.name: title

    property var route
    readonly property CreatePromiseCubit cubit: route ? route.holder("createPromiseCubit") : null
    // The feed's holder, whose page tells of a promise sent for review once this page is closed.
    readonly property PromisesCubit feed: route ? route.holder("promisesCubit") : null

    function leave() {
        if (cubit && cubit.leaveNeedsConfirmation())
            confirm.open()
        else
            Router.popRoute()
    }

    // The system's back runs the same check as the bar's back button.
    focus: true
    Keys.onEscapePressed: page.leave()
    Keys.onBackPressed: page.leave()

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar {
        title: page.title
        popsRoute: false
        onBackClicked: page.leave()
    }

    CreatePromisePageState { id: composerState; cubit: page.cubit }
    Component.onDestruction: composerState.dispose()

    Connections {
        target: page.cubit
        function onPosted() {
            if (page.feed)
                page.feed.announceSentForReview()
            Router.popRoute()
        }
    }

    ConfirmBackDialog {
        id: confirm
        objectName: "leaveDialog"
        parent: Overlay.overlay
        message: qsTr("You have unsaved changes. Do you want to leave?")
        onAnswered: (result) => { if (result) Router.popRoute() }
    }
    LoadingDialog {
        objectName: "composerLoading"
        closePolicy: Popup.NoAutoClose
        visible: page.cubit !== null && (page.cubit.posting || page.cubit.loadingHashtags)
    }

    CreatePromiseBody {
        anchors.fill: parent
        cubit: page.cubit
        shieldPicture: page.feed ? page.feed.ownShieldPicture() : ""
        onRulesRequested: composerState.openInstructions()
    }
}
