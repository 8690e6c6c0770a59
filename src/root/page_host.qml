import QtQuick
import QtQuick.Controls
import Tamsel

// One page of the stack: loads the route's view with its properties and tells the router
// when the page is gone, so that its own state holders can be closed.
Item {
    id: host

    property RouteEntry route
    readonly property Item page: loader.item

    Loader {
        id: loader
        anchors.fill: parent
        Component.onCompleted: {
            const props = Object.assign({ route: host.route }, host.route.properties)
            setSource(host.route.view, props)
        }
    }

    StackView.onRemoved: Router.releaseEntry(host.route)
}
