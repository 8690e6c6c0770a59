import QtQuick
import QtQuick.Controls
import Tamsel

// "/recovery-guide": curated videos about recovery in a grid of two columns. A card opens
// its video outside the application; its heart likes or unlikes it.
Page {
    id: page
    title: qsTr("Recovery Guide")
    Accessible.name: title

    property var route
    readonly property RecoveryGuideCubit cubit: route ? route.holder("recoveryGuideCubit") : null
    readonly property bool loading: cubit !== null && cubit.status === LoadStatus.Loading
    readonly property bool failed: cubit !== null && cubit.status === LoadStatus.Failed
    readonly property int count: cubit !== null ? cubit.count : 0

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Component.onCompleted: if (cubit) cubit.load()

    AppLoading {
        objectName: "recoveryGuideLoading"
        visible: page.loading && page.count === 0
    }
    ErrorContainer {
        objectName: "recoveryGuideError"
        anchors.centerIn: parent
        visible: page.failed
        message: page.cubit ? page.cubit.errorMessage : ""
    }
    NoDataWidget {
        objectName: "recoveryGuideEmpty"
        anchors.centerIn: parent
        visible: page.cubit !== null && page.count === 0 && !page.loading && !page.failed
    }

    RecoveryVideosGrid {
        objectName: "recoveryVideosGrid"
        anchors.fill: parent
        visible: page.count > 0 && !page.failed
        cubit: page.cubit
    }
}
