import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tamsel

// The feed under its back arrow: the tab bar, then the four tabs' lists, each kept alive (with
// its scroll position) while the page lives.
ColumnLayout {
    id: body
    property PromisesCubit cubit: null
    property PromisesPageState pageState: null
    signal shareRequested(Item card)

    // Escape and the Back key go where the back arrow goes.
    function goBack() { backArrow.activate() }

    spacing: 0
    RowLayout {
        Layout.fillWidth: true
        Layout.margins: 12
        spacing: 0
        DefaultBackButton {
            id: backArrow
            objectName: "backButton"
            Layout.alignment: Qt.AlignVCenter
            color: Theme.textTheme.bodyMedium.color
        }
        PromisesTabBar {
            id: tabs
            Layout.fillWidth: true
            onCurrentIndexChanged: if (body.cubit) body.cubit.showTab(currentIndex)
        }
    }
    StackLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        currentIndex: tabs.currentIndex
        LatestPromisesView {
            cubit: body.cubit
            pageState: body.pageState
            onShareRequested: (card) => body.shareRequested(card)
        }
        MostLikedPromisesView {
            cubit: body.cubit
            pageState: body.pageState
            onShareRequested: (card) => body.shareRequested(card)
        }
        MyPromisesView {
            cubit: body.cubit
            pageState: body.pageState
            onShareRequested: (card) => body.shareRequested(card)
        }
        MarkedPromisesView {
            cubit: body.cubit
            pageState: body.pageState
            onShareRequested: (card) => body.shareRequested(card)
        }
    }
}
