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
    readonly property bool loading: cubit !== null && cubit.status === LoadStatus.Loading && !cubit.hasChallenge
    readonly property bool failed: cubit !== null && cubit.status === LoadStatus.Failed && !cubit.hasChallenge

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

    AppLoading { objectName: "challengesLoading"; visible: page.loading }
    ChallengesNoInternetWidget {
        objectName: "challengesNoInternet"
        anchors.centerIn: parent
        visible: page.failed && page.cubit.noInternet
    }
    ErrorContainer {
        objectName: "challengesError"
        anchors.centerIn: parent
        visible: page.failed && !page.cubit.noInternet
        message: page.cubit ? page.cubit.errorMessage : ""
    }
    NoDataWidget {
        objectName: "challengesEmpty"
        anchors.centerIn: parent
        visible: page.cubit !== null && page.cubit.status === LoadStatus.Loaded && !page.cubit.hasChallenge
    }

    Flickable {
        id: flick
        objectName: "challengesContent"
        anchors.fill: parent
        visible: page.cubit !== null && page.cubit.hasChallenge
        contentHeight: column.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 16
            y: 16
            width: flick.width - 32
            spacing: 12

            ChallengesStatisticsCard {
                width: parent.width
                ranking: page.cubit ? page.cubit.ranking : ""
                cups: page.cubit ? page.cubit.cups : 0
                onChampionsClicked: pageState.openChampions()
            }

            BasicChallengesHeader {
                width: parent.width
                onNewChallengeClicked: taskSheet.openFor(-1, "")
            }

            ChallengesList {
                objectName: "basicTasks"
                width: parent.width
                model: page.cubit ? page.cubit.basicTasks : null
                onTaskPressed: (taskId) => page.cubit.pressTask(taskId, false)
                onLinkClicked: (link) => pageState.openLink(link)
            }

            Text {
                objectName: "additionalHeader"
                anchors.left: parent.left
                visible: page.cubit !== null && page.cubit.additionalTasks.count > 0
                text: qsTr("Additional Challenges")
                textFormat: Text.PlainText
                font: Theme.font(16, 700)
                color: Theme.textTheme.bodyMedium.color
            }

            ChallengesList {
                objectName: "additionalTasks"
                width: parent.width
                visible: page.cubit !== null && page.cubit.additionalTasks.count > 0
                isAdditional: true
                model: page.cubit ? page.cubit.additionalTasks : null
                onTaskPressed: (taskId) => page.cubit.pressTask(taskId, true)
                onLinkClicked: (link) => pageState.openLink(link)
                onEditClicked: (taskId, text) => taskSheet.openFor(taskId, text)
                onDeleteClicked: (taskId) => deleteDialog.openFor(taskId)
            }
        }
    }
}
