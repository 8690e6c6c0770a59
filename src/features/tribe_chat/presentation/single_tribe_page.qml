import QtQuick
import QtQuick.Controls
import Tamsel

// "/single-tribe" (the tribe id): a tribe's chat room. The header names the tribe and how
// many members are online, the pinned bar shows the latest pin, the list runs from the
// oldest message at the top to the newest at the bottom, and the send bar writes to the room.
Page {
    id: page
    objectName: "singleTribePage"
    title: cubit && cubit.tribeName.length > 0 ? cubit.tribeName : L.t("Tribe", "القبيلة")
    Accessible.name: title

    property var route
    property string tribeId
    // The universal chat: the same room, for everyone.
    property bool universal: false
    readonly property SingleTribeCubit cubit: route ? route.holder("singleTribeCubit") : null
    readonly property bool loading: cubit !== null && cubit.status !== LoadStatus.Failed && cubit.status !== LoadStatus.Loaded && cubit.messages.count === 0
    readonly property bool failed: cubit !== null && cubit.status === LoadStatus.Failed && cubit.messages.count === 0

    SingleTribePageState { id: pageState; cubit: page.cubit }

    background: Rectangle { color: Theme.darkMode ? Qt.rgba(16 / 255, 23 / 255, 33 / 255, 1) : Theme.scaffoldBackground }

    Component.onCompleted: {
        if (!cubit)
            return
        if (universal)
            cubit.openUniversal()
        else
            cubit.open(tribeId)
    }
    Component.onDestruction: pageState.dispose()

    Connections {
        target: page.cubit
        function onKickedOut() { Context.popRoute() }
    }

    header: SingleTribeHeader {
        cubit: page.cubit
        universal: page.universal
    }

    contentItem: Item {
        TribeEventsList {
            id: events
            anchors.fill: parent
            cubit: page.cubit
            visible: !page.loading && !page.failed
        }
        AppLoading {
            anchors.centerIn: parent
            visible: page.loading
        }
        RetryErrorView {
            anchors.centerIn: parent
            width: parent.width - 48
            visible: page.failed
            message: page.cubit ? page.cubit.errorMessage : ""
            onRetry: page.universal ? page.cubit.openUniversal() : page.cubit.open(page.tribeId)
        }
    }

    footer: TribeSendBar {
        cubit: page.cubit
    }
}
