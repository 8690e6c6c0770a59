import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tamsel

// The main layout's Challenges tab: its bar on top and, under it, a pager the member cannot
// swipe whose page is the challenges page, kept alive.
Page {
    id: page
    title: qsTr("Challenges")
    Accessible.name: title

    property var route
    property bool inLayout: true
    readonly property ChallengesLayoutCubit layoutCubit: route ? route.holder("challengesLayoutCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        ChallengesLayoutTabBar {
            objectName: "challengesTabBar"
            Layout.margins: 12
            onChallengesChosen: if (page.layoutCubit) page.layoutCubit.changeViewIndex()
            onTribesChosen: challenges.openTribes()
        }
        StackLayout {
            objectName: "challengesPager"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: page.layoutCubit ? page.layoutCubit.viewIndex : 0
            ChallengesPage {
                id: challenges
                route: page.route
                inLayout: true
            }
        }
    }
}
