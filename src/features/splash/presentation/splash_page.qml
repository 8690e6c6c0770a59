import QtQuick
import Tamsel

// The page at "/" while the first screen is decided.
Item {
    id: page

    property var route

    SplashPageState { id: pageState }

    SplashBody {
        anchors.fill: parent
    }

    Component.onDestruction: pageState.dispose()
}
