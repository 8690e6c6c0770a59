import QtQuick
import QtQuick.Controls
import Tamsel

// A liked video, played in the video service's embedded player. The player (and with it the
// web engine) is built when the dialog opens and goes with it when it closes; where the
// holder finds no player to make (no video id, or a web engine that cannot start here), the
// dialog says so.
Popup {
    id: root
    objectName: "favouriteVideoDialog"
    property FavouritesCubit cubit
    // The embedded player's address; empty when the video cannot be played.
    property string address
    readonly property var player: playerLoader.item

    readonly property int view: cubit ? cubit.playerView : FavouritesCubit.PlayerClosed

    function play(playerAddress) {
        address = playerAddress
        if (cubit)
            cubit.openPlayer(playerAddress)
        open()
    }

    modal: true
    dim: true
    padding: 0
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    closePolicy: Popup.CloseOnEscape
    background: Rectangle { color: Colours.mediaBackdrop }
    PopupAccessibleName { popup: root; name: qsTr("Video") }

    onOpened: {
        if (root.view === FavouritesCubit.Player)
            playerLoader.setSource(Qt.resolvedUrl("embedded_video_player.qml"), { address: root.address, cubit: root.cubit })
    }
    onClosed: {
        playerLoader.source = ""
        if (root.cubit)
            root.cubit.closePlayer()
    }

    contentItem: Item {
        Loader {
            id: playerLoader
            objectName: "favouriteVideoPlayer"
            anchors.centerIn: parent
            width: parent.width
            height: Math.min(parent.height, parent.width * 9 / 16)
        }
        Text {
            objectName: "favouriteVideoUnplayable"
            visible: root.view === FavouritesCubit.Unplayable
            anchors.centerIn: parent
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Colours.onAccent
            font.pixelSize: 16
            text: qsTr("This video cannot be played")
        }
        Text {
            objectName: "favouriteVideoEngineUnavailable"
            visible: root.view === FavouritesCubit.EngineUnavailable
            anchors.centerIn: parent
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Colours.onAccent
            font.pixelSize: 16
            text: qsTr("The video player cannot start on this device")
        }
        ToolButton {
            objectName: "favouriteVideoClose"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 12
            icon.source: "qrc:/assets/icons/close.svg"
            icon.color: Colours.onAccent
            Accessible.name: qsTr("Close")
            onClicked: root.close()
        }
    }
}
