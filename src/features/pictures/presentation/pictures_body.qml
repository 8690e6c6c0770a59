import QtQuick
import Tamsel

// The spinner while the list loads, "error" when it failed, otherwise the grid.
Item {
    id: root
    property PicturesCubit cubit

    readonly property bool loading: cubit !== null && cubit.loading
    readonly property bool failed: cubit !== null && cubit.failed

    AppLoading {
        objectName: "picturesLoading"
        visible: root.loading
    }
    ErrorContainer {
        objectName: "picturesError"
        anchors.centerIn: parent
        width: parent.width - 32
        visible: root.failed
        message: "error"
    }
    PicturesGrid {
        objectName: "picturesGrid"
        anchors.fill: parent
        visible: !root.loading && !root.failed
        cubit: root.cubit
    }
}
