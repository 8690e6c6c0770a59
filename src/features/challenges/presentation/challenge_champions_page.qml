import QtQuick
import QtQuick.Controls
import Tamsel

// "/challenges-champions": the viewer's rank, the podium and the round's champions page by
// page. While the round runs the results are hidden and a countdown shows its end.
Page {
    id: page
    title: L.t("Champions list", "لائحة الابطال")
    Accessible.name: title

    property var route
    property var args
    readonly property ChallengeChampionsCubit cubit: route ? route.holder("challengeChampionsCubit") : null
    readonly property bool loading: cubit !== null && cubit.status === LoadStatus.Loading
    readonly property bool failed: cubit !== null && cubit.status === LoadStatus.Failed
    readonly property bool available: cubit === null || cubit.available

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Component.onCompleted: if (cubit && args) cubit.start(args)

    Connections {
        target: page.cubit
        function onRoundRunning(end) { roundDialog.openFor(end) }
    }

    RoundTimerDialog {
        id: roundDialog
        onEnded: page.cubit.changeChampionsAvailability()
    }

    PagedListView {
        id: list
        anchors.fill: parent
        namePrefix: "champions"
        count: page.cubit ? page.cubit.count + page.cubit.topRanked.length : 0
        loading: page.loading
        failed: page.failed
        errorMessage: page.cubit ? page.cubit.errorMessage : ""
        emptyText: L.t("No champions yet", "لا يوجد أبطال بعد")
        model: page.cubit ? page.cubit.champions : null
        interactive: page.available
        topMargin: 12
        bottomMargin: 12
        sideMargin: 16
        spacing: 0
        header: Column {
            width: list.width - 32
            spacing: 12
            bottomPadding: 12
            LayoutMirroring.enabled: Localization.rightToLeft
            LayoutMirroring.childrenInherit: true
            MyRankCard {
                visible: page.cubit !== null && page.cubit.args.hasUser
                width: parent.width
                args: page.cubit ? page.cubit.args : null
            }
            TopRankedCard {
                width: parent.width
                users: page.cubit ? page.cubit.topRanked : []
                hidden: !page.available
            }
        }
        delegate: ChampionRow {
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            ranking: model.ranking
            name: model.name
            picture: model.picture
            cups: model.cups
            hidden: !page.available
        }
        onScrolled: (position, maxExtent) => { if (page.cubit) page.cubit.scroll(position, maxExtent) }
        onPulled: (position) => { if (page.cubit) page.cubit.pull(position) }
        onRetry: page.cubit.loadChampions()
    }
}
