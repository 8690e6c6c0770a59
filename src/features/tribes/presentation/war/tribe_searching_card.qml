import QtQuick
import Tamsel

// The search for an opponent, turning while the page shows.
WarContentCardWithTitle {
    title: qsTr("Searching for an Opponent")
    AnimatedImage {
        id: searching
        objectName: "searchLoading"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
        height: 120
        source: "qrc:/assets/gifs/search_loading.gif"
        fillMode: Image.PreserveAspectFit
        playing: searchingGate.running
        PlaybackGate { id: searchingGate; target: searching }
    }
}
