import QtQuick
import Tamsel

// Shown when the internet is gone. Back navigation is disabled: only the retry leaves.
Rectangle {
    id: page
    property RouteEntry route
    // The route cannot be closed by a back gesture or key.
    readonly property bool canPop: false

    color: Theme.scaffoldBackground
    focus: true
    Keys.onBackPressed: (event) => { event.accepted = true }
    Keys.onEscapePressed: (event) => { event.accepted = true }

    NoConnectionBody {
        anchors.fill: parent
    }
}
