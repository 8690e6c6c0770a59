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
    header: SidePageAppBar {
        title: page.title
        visible: !page.inLayout
        height: visible ? implicitHeight : 0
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
    AddChallengeSheet { id: taskSheet; objectName: "challengeTaskSheet"; cubit: page.cubit }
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

            Item {
                width: parent.width
                height: newTask.height
                Text {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Basic Challenges")
                    textFormat: Text.PlainText
                    font: Theme.font(16, 700)
                    color: Theme.textTheme.bodyMedium.color
                }
                Rectangle {
                    id: newTask
                    objectName: "newTaskButton"
                    anchors.right: parent.right
                    width: newTaskRow.implicitWidth + 28
                    height: 34
                    radius: 17
                    color: Theme.primaryColor
                    Accessible.role: Accessible.Button
                    Accessible.name: newTaskText.text
                    Row {
                        id: newTaskRow
                        anchors.centerIn: parent
                        spacing: 4
                        AppSVGImage {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            source: "qrc:/assets/icons/add_plus.svg"
                            tint: Colours.onAccent
                        }
                        Text {
                            id: newTaskText
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("New Challenge")
                            textFormat: Text.PlainText
                            font: Theme.font(13, 700)
                            color: Colours.onAccent
                        }
                    }
                    Accessible.onPressAction: taskSheet.openFor(-1, "")
                    MouseArea { anchors.fill: parent; onClicked: taskSheet.openFor(-1, "") }
                }
            }

            Repeater {
                model: page.cubit ? page.cubit.basicTasks : null
                delegate: ChallengeTaskCard {
                    width: column.width
                    objectName: "basicTask" + model.taskId
                    text: model.text
                    link: model.link
                    cups: model.cups
                    difficult: model.difficult
                    completed: model.completed
                    onPressed: page.cubit.pressTask(model.taskId, false)
                    onLinkClicked: pageState.openLink(model.link)
                }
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

            Repeater {
                model: page.cubit ? page.cubit.additionalTasks : null
                delegate: ChallengeTaskCard {
                    width: column.width
                    objectName: "additionalTask" + model.taskId
                    text: model.text
                    link: model.link
                    cups: model.cups
                    difficult: model.difficult
                    completed: model.completed
                    additional: true
                    onPressed: page.cubit.pressTask(model.taskId, true)
                    onLinkClicked: pageState.openLink(model.link)
                    onEditClicked: taskSheet.openFor(model.taskId, model.text)
                    onDeleteClicked: deleteDialog.openFor(model.taskId)
                }
            }
        }
    }
}
