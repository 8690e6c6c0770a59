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

    // A sliding page casts a soft shadow from its leading edge over the page it covers.
    Rectangle {
        id: slideShadow
        objectName: "slideShadow"
        readonly property bool rtl: Localization.rightToLeft
        visible: host.route !== null && host.route.slide && host.x !== 0
        width: 16
        height: host.height
        x: rtl ? host.width : -width
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: slideShadow.rtl ? Colours.pageSlideShadow : "transparent" }
            GradientStop { position: 1; color: slideShadow.rtl ? "transparent" : Colours.pageSlideShadow }
        }
    }

    StackView.onRemoved: Router.releaseEntry(host.route)
}
