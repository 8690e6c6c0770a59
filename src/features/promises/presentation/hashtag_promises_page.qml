import QtQuick
import QtQuick.Controls
import Tamsel

// "/hashtag-promises": the promises of one hashtag, with the number that carry it.
Page {
    id: page
    title: L.t("Healing Promises", "بشريات التعافي")
    Accessible.name: title

    property var route
    property var hashtag: ({})
    readonly property PromisesCubit cubit: route ? route.holder("promisesCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    PromisesPageState { id: feedState; cubit: page.cubit }
    Component.onCompleted: if (cubit) cubit.selectHashtagOf(hashtag)
    Component.onDestruction: {
        if (cubit)
            cubit.removeSelectedHashtag()
        feedState.dispose()
    }

    ShareImageDialog { id: shareDialog; imageHeight: 100 }

    Column {
        id: heading
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 4
        LayoutMirroring.enabled: Localization.rightToLeft
        LayoutMirroring.childrenInherit: true
        Text {
            objectName: "hashtagTitle"
            text: "# " + (page.cubit && page.cubit.selectedHashtag.hashtag !== undefined ? page.cubit.selectedHashtag.hashtag : "")
            textFormat: Text.PlainText
            font: Theme.font(18, 800)
            color: "#3FAB60"
        }
        Text {
            text: (page.cubit && page.cubit.selectedHashtag.promisesNum !== undefined ? page.cubit.selectedHashtag.promisesNum : 0)
                  + " " + L.t("Story", "بشرية")
            textFormat: Text.PlainText
            font: Theme.font(13, 500)
            color: Theme.hintColor
        }
    }

    PromisesList {
        anchors.fill: parent
        anchors.topMargin: heading.height + 20
        cubit: page.cubit
        kind: 4
        pageState: feedState
        onShareRequested: (card) => shareDialog.capture(card)
    }
}
