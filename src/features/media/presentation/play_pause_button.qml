import QtQuick
import Tamsel

// A white circle with a spinner while the session opens, else play or pause.
Rectangle {
    id: root
    property RecordPlayerCubit cubit
    property real size: 30
    readonly property bool playing: cubit !== null && cubit.playing
    readonly property bool loading: cubit !== null && cubit.loading

    width: size
    height: size
    radius: size / 2
    color: Colours.onAccent
    Accessible.role: Accessible.Button
    Accessible.name: playing ? qsTr("Pause") : qsTr("Play")
    Accessible.onPressAction: if (cubit) cubit.playPause()

    AppSpinner {
        objectName: "playLoading"
        anchors.centerIn: parent
        size: root.size * 0.6
        visible: root.loading
        running: visible
        color: Colours.brandAccent
    }
    AppSVGImage {
        anchors.centerIn: parent
        visible: !root.loading
        width: root.size * 0.6
        height: width
        source: root.playing ? "qrc:/assets/icons/outlined_pause.svg" : "qrc:/assets/icons/play.svg"
    }
    MouseArea { anchors.fill: parent; onClicked: if (root.cubit) root.cubit.playPause() }
}
