import QtQuick
import Tamsel

// The page at "/" while the first screen is decided.
Item {
    id: page

    property var route

    SplashPageState { id: pageState }

    // Sized by bindings, which hold before the body's pictures are read; anchors would size it
    // only after, and each picture was then drawn twice, at its own size and at the box's.
    SplashBody {
        width: page.width
        height: page.height
    }

    Component.onDestruction: pageState.dispose()
}
