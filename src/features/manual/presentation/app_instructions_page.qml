import QtQuick
import Tamsel

// "App Manual": the instructions from the back end, each opening its own page.
Rectangle {
    id: page
    property RouteEntry route
    readonly property AppManualCubit cubit: route ? route.holder("AppManualCubit") : null

    color: Theme.scaffoldBackground

    StaticAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: qsTr("App Manual")
    }
    AppInstructionsBody {
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: parent.bottom }
        cubit: page.cubit
    }

    Component.onCompleted: if (cubit) cubit.loadInstructions()
}
