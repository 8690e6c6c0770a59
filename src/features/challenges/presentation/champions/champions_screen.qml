import QtQuick
import Qt5Compat.GraphicalEffects
import QtQuick.Controls
import Tamsel

// "/challenges-champions": the viewer's rank, the podium and the round's champions page by
// page. While the round runs the results are hidden and a countdown shows its end.
Page {
    id: page
    title: qsTr("Champions list")
    Accessible.name: title

    property var route
    property var args
    readonly property ChampionsCubit cubit: route ? route.holder("challengeChampionsCubit") : null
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
        objectName: "roundTimerDialog"
        onEnded: page.cubit.changeChampionsAvailability()
    }

    PagedListView {
        id: list
        anchors.fill: parent
        namePrefix: "champions"
        count: page.cubit ? page.cubit.shownRows : 0
        loading: page.loading
        failed: page.failed
        errorMessage: page.cubit ? page.cubit.errorMessage : ""
        model: page.cubit ? page.cubit.champions : null
        interactive: page.available
        topMargin: 12
        bottomMargin: 12
        sideMargin: 16
        spacing: 0
        header: Column {
            // Where the podium starts: the panel of a running round covers it and the list.
            readonly property real podiumY: podium.y
            width: list.width - 32
            spacing: 12
            bottomPadding: 12
            MyRankCard {
                objectName: "myRankCard"
                visible: page.cubit !== null && page.cubit.args.hasUser
                width: parent.width
                args: page.cubit ? page.cubit.args : null
            }
            TopThreeTankedRow {
                id: podium
                width: parent.width
                users: page.cubit ? page.cubit.topRanked : []
                Accessible.ignored: !page.available
            }
        }
        delegate: ChampionCard {
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            ranking: model.ranking
            name: model.name
            picture: model.picture
            cups: model.cups
            divider: index < ListView.view.count - 1
            Accessible.ignored: !page.available
        }
    }

    // While the round runs, the podium and the list lie under a blurred (Gaussian, deviation 4),
    // lightly tinted panel and do not scroll.
    Item {
        id: cover
        objectName: "championsCover"
        readonly property Item headerItem: list.list.headerItem
        visible: !page.available && list.list.visible && headerItem !== null
        x: list.x
        y: list.y + (headerItem ? Math.max(0, headerItem.y - list.list.contentY + headerItem.podiumY) : 0)
        width: list.width
        height: Math.max(0, list.y + list.height - y)
        clip: true

        Rectangle { anchors.fill: parent; color: Theme.scaffoldBackground }
        ShaderEffectSource {
            id: coveredPart
            anchors.fill: parent
            visible: false
            sourceItem: cover.visible ? list.list : null
            sourceRect: Qt.rect(0, cover.y - list.y, cover.width, cover.height)
            hideSource: false
        }
        GaussianBlur {
            objectName: "championsBlur"
            anchors.fill: parent
            source: coveredPart
            radius: 8
            samples: 17
            deviation: 4
        }
        Rectangle { anchors.fill: parent; color: Qt.alpha(Theme.cardColor, 0.3) }
        // Nothing under the panel is reached by a tap or a wheel.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => { wheel.accepted = true }
        }
    }
}
