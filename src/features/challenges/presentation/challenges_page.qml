import QtQuick
import QtQuick.Controls
import Tamsel

// The daily challenges: the member's standing, the day's tasks and the member's own tasks.
// Its route gives its holder: "/challenges", or the main layout in its Challenges tab.
Page {
    id: page
    title: qsTr("Challenges")
    Accessible.name: title

    property var route
    property bool inLayout: false
    readonly property ChallengesCubit cubit: pageState.cubit

    background: Rectangle { color: Theme.scaffoldBackground }
    // Opened as its own page, its bar holds only the way back.
    header: SidePageAppBar {
        visible: !page.inLayout
    }

    ChallengesPageState {
        id: pageState
        cubit: page.route ? page.route.holder("challengesCubit") : null
        onTaskSaved: taskSheet.close()
        onCupsWon: (text) => cupsBanner.show(text, "qrc:/assets/icons/yellow_cup.svg")
        onSeasonClosed: (start) => seasonDialog.openFor(start)
    }
    Component.onCompleted: pageState.start()
    // The tab bar's Tribes button: closed to a member banned from them.
    function openTribes() { pageState.openTribes() }
    Component.onDestruction: pageState.dispose()

    Connections {
        target: page.cubit
        function onSeasonClosed(start) { seasonDialog.openFor(start) }
    }

    ChallengesTimerDialog { id: seasonDialog; objectName: "seasonDialog"; cubit: page.cubit }
    TopFlushBar { id: cupsBanner; objectName: "cupsBanner" }
    AddChallengeBottomSheet { id: taskSheet; objectName: "challengeTaskSheet"; cubit: page.cubit }
    DeleteChallengeDialog { id: deleteDialog; objectName: "deleteChallengeDialog"; cubit: page.cubit }
    LoadingDialog {
        objectName: "deleteLoading"
        closePolicy: Popup.NoAutoClose
        visible: page.cubit !== null && page.cubit.deleting
    }

    ChallengesView {
        anchors.fill: parent
        cubit: page.cubit
        onChampionsClicked: pageState.openChampions()
        onNewChallengeClicked: taskSheet.openFor(-1, "")
        onLinkClicked: (link) => pageState.openLink(link)
        onEditClicked: (taskId, text) => taskSheet.openFor(taskId, text)
        onDeleteClicked: (taskId) => deleteDialog.openFor(taskId)
    }
}
