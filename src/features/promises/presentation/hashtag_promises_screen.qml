import QtQuick
import QtQuick.Controls
import Tamsel

// "/hashtag-promises": the promises of one hashtag, with the number that carry it.
Page {
    id: page
    title: qsTr("Healing Promises")
    Accessible.name: title

    property var route
    property var hashtag: ({})
    readonly property PromisesCubit cubit: route ? route.holder("promisesCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar {
        title: page.title
        // The posting rules, behind the pulsing information icon.
        AnimatedInfoIcon {
            objectName: "promisesInfo"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 14
            onTap: feedState.openInstructions()
        }
    }

    PromisesPageState {
        id: feedState
        cubit: page.cubit
        // The feed's page below answers the holder's outcomes.
        answersOutcomes: false
        onTextCopied: (message) => copiedSnack.show(message)
    }
    SnackBar { id: copiedSnack; objectName: "promiseCopiedSnack" }
    Component.onCompleted: if (cubit) cubit.selectHashtagOf(hashtag)
    Component.onDestruction: {
        if (cubit)
            cubit.removeSelectedHashtag()
        feedState.dispose()
    }

    ShareImageDialog { id: shareDialog; imageHeight: 100; captureDelay: 150 }

    // The hashtag, then how many promises carry it.
    Row {
        id: heading
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 8
        HashtagText {
            id: headingTag
            objectName: "hashtagTitle"
            width: Math.min(implicitWidth, heading.width - headingCount.implicitWidth - heading.spacing)
            elide: Text.ElideRight
            hashtag: page.cubit && page.cubit.selectedHashtag.hashtag !== undefined ? page.cubit.selectedHashtag.hashtag : ""
            fontSize: 18
        }
        Text {
            id: headingCount
            objectName: "hashtagCount"
            anchors.baseline: headingTag.baseline
            text: qsTr("%1 Story").arg(page.cubit && page.cubit.selectedHashtag.promisesNum !== undefined ? page.cubit.selectedHashtag.promisesNum : 0)
            textFormat: Text.PlainText
            font: Theme.font(13, 500)
            color: Theme.hintColor
        }
    }

    PromisesList {
        anchors.fill: parent
        anchors.topMargin: heading.height + 20
        cubit: page.cubit
        kind: PromisesCubit.Hashtag
        pageState: feedState
        onShareRequested: (card) => shareDialog.capture(card)
    }
}
