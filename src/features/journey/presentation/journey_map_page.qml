import QtQuick
import QtQuick.Controls
import Tamsel

// "/journey-map": the ninety days along a winding dotted path; open days lead to their
// reading pages, a locked day explains that one day opens with every new day.
Page {
    id: page
    title: qsTr("Journey")
    Accessible.name: title
    property var route
    readonly property JourneyMapCubit cubit: route ? route.holder("journeyMapCubit") : null
    readonly property alias lockDialog: lockDialog

    Component.onCompleted: if (cubit) cubit.calculateOpenedDays()

    background: Image {
        source: "qrc:/assets/images/journey_bg.png"
        fillMode: Image.PreserveAspectCrop
    }

    JourneyAppBar {
        id: bar
        anchors.top: parent.top
        width: parent.width
    }

    AppLoading {
        objectName: "journeyLoader"
        visible: page.cubit === null || !page.cubit.ready
    }

    Loader {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        active: page.cubit !== null && page.cubit.ready
        sourceComponent: JourneyMap {
            totalOpenedDays: page.cubit.openedDays
            totalLevels: page.cubit.totalLevels
            onOpenDay: (index) => Context.pushNamed("/journey-day", index)
            onLockedDay: lockDialog.open()
        }
    }

    JourneyInfoDialog {
        id: lockDialog
        objectName: "journeyInfoDialog"
        parent: Overlay.overlay
    }
}
