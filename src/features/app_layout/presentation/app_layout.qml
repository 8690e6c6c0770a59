import QtQuick
import QtQuick.Controls
import Tamsel

// "/app-layout": the five bottom-bar pages, the bottom bar and the drawer. The system back
// gesture does not pop it: a first press goes Home, a second one within a second leaves.
Item {
    id: page

    property var route
    property bool isJustSignedIn: false
    readonly property var layoutCubit: route ? route.holder("layoutCubit") : null

    // Lets the pages open the drawer.
    function openDrawer() { drawer.open() }

    AppLayoutState {
        id: layoutState
        objectName: "appLayoutState"
        layoutCubit: page.layoutCubit
        isJustSignedIn: page.isJustSignedIn
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackground
    }

    // The advertisement controller around the page view; it comes with the advertisements.
    Loader {
        id: advertisementController
        objectName: "layoutAdvertisementController"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bottomBar.top }
        Component.onCompleted: setSource(layoutState.advertisementController, { route: page.route })

        AppLayoutBody {
            id: body
            objectName: "appLayoutBody"
            anchors.fill: parent
            pages: layoutState.pages
            route: page.route
            currentIndex: page.layoutCubit ? page.layoutCubit.currentIndex : 0
            onBackRequested: layoutState.backPressed()
            onMenuRequested: drawer.open()
        }
    }

    BottomNavBar {
        id: bottomBar
        objectName: "bottomNavBar"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        pages: layoutState.pages
        currentIndex: page.layoutCubit ? page.layoutCubit.currentIndex : 0
        onTapped: index => page.layoutCubit.changeBottomNavBarIndex(index)
    }

    DrawerView {
        id: drawer
        objectName: "drawerView"
    }

    Shortcut {
        sequences: [StandardKey.Back, "Esc"]
        enabled: !drawer.visible
        onActivated: layoutState.backPressed()
    }

    Component.onCompleted: {
        layoutState.start()
        Qt.callLater(layoutState.firstFrameDrawn)
    }
    Component.onDestruction: layoutState.close()
}
