import QtQuick
import Tamsel

// The counter card while a counter runs, otherwise the start banner.
Item {
    id: root
    property CounterPageState counterState
    readonly property bool running: counterState !== null && counterState.counter !== null
                                    && counterState.counter.counterActive
    signal counterTapped()
    signal startTapped()

    width: parent ? parent.width : 330
    height: 150

    Loader {
        anchors.fill: parent
        sourceComponent: root.running ? banner : startBanner
    }
    Component {
        id: banner
        HomeCounterBanner {
            objectName: "homeCounterBanner"
            counterState: root.counterState
            onTapped: root.counterTapped()
        }
    }
    Component {
        id: startBanner
        HomeCounterStartBanner {
            objectName: "homeCounterStartBanner"
            onTapped: root.startTapped()
        }
    }
}
