import QtQuick
import Tamsel

// What the challenges page shows of its holder: the loading mark, the no-internet picture or
// the error, nothing for a day without a challenge, else the standing and the tasks. What a
// tap asks for is the page's to do.
Item {
    id: view
    property ChallengesCubit cubit: null
    readonly property bool loading: cubit !== null && cubit.status === LoadStatus.Loading && !cubit.hasChallenge
    readonly property bool failed: cubit !== null && cubit.status === LoadStatus.Failed && !cubit.hasChallenge
    signal championsClicked()
    signal newChallengeClicked()
    signal linkClicked(string link)
    signal editClicked(int taskId, string text)
    signal deleteClicked(int taskId)

    AppLoading { objectName: "challengesLoading"; visible: view.loading }
    ChallengesNoInternetWidget {
        objectName: "challengesNoInternet"
        anchors.centerIn: parent
        visible: view.failed && view.cubit.noInternet
    }
    ErrorContainer {
        objectName: "challengesError"
        anchors.centerIn: parent
        visible: view.failed && !view.cubit.noInternet
        message: view.cubit ? view.cubit.errorMessage : ""
    }
    NoDataWidget {
        objectName: "challengesEmpty"
        anchors.centerIn: parent
        visible: view.cubit !== null && view.cubit.status === LoadStatus.Loaded && !view.cubit.hasChallenge
    }

    Flickable {
        id: flick
        objectName: "challengesContent"
        anchors.fill: parent
        visible: view.cubit !== null && view.cubit.hasChallenge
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
                ranking: view.cubit ? view.cubit.ranking : ""
                cups: view.cubit ? view.cubit.cups : 0
                onChampionsClicked: view.championsClicked()
            }

            BasicChallengesHeader {
                width: parent.width
                onNewChallengeClicked: view.newChallengeClicked()
            }

            ChallengesList {
                objectName: "basicTasks"
                width: parent.width
                model: view.cubit ? view.cubit.basicTasks : null
                onTaskPressed: (taskId) => view.cubit.pressTask(taskId, false)
                onLinkClicked: (link) => view.linkClicked(link)
            }

            Text {
                objectName: "additionalHeader"
                anchors.left: parent.left
                visible: view.cubit !== null && view.cubit.additionalTasks.count > 0
                text: qsTr("Additional Challenges")
                textFormat: Text.PlainText
                font: Theme.font(16, 700)
                color: Theme.textTheme.bodyMedium.color
            }

            ChallengesList {
                objectName: "additionalTasks"
                width: parent.width
                visible: view.cubit !== null && view.cubit.additionalTasks.count > 0
                isAdditional: true
                model: view.cubit ? view.cubit.additionalTasks : null
                onTaskPressed: (taskId) => view.cubit.pressTask(taskId, true)
                onLinkClicked: (link) => view.linkClicked(link)
                onEditClicked: (taskId, text) => view.editClicked(taskId, text)
                onDeleteClicked: (taskId) => view.deleteClicked(taskId)
            }
        }
    }
}
