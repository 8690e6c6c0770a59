import QtQuick
import QtQuick.Controls
import Tamsel

// A liked video, played in the video service's embedded player, centred over the dimmed page;
// a tap beside it (or Escape) closes it. The player (and with it the web engine) is built when
// the dialog opens and goes with it when it closes, or when its page ends or cannot load. Where
// the web engine cannot start on this machine, or the player's page fails, the dialog says so in
// the player's place.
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
    width: parent ? parent.width : 0
    height: width * 9 / 16
    y: parent ? (parent.height - height) / 2 : 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { color: Colours.mediaBackdrop }
    PopupAccessibleName { popup: root; name: qsTr("Video") }

    // What the dialog says in place of the player.
    component Notice: Text {
        property int shownIn
        visible: root.view === shownIn
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Colours.onAccent
        font.pixelSize: 16
    }

    onOpened: {
        if (root.view === FavouritesCubit.Player)
            playerLoader.setSource(Qt.resolvedUrl("you_tube_player_page.qml"), { address: root.address, cubit: root.cubit })
    }
    onClosed: {
        playerLoader.source = ""
        if (root.cubit)
            root.cubit.closePlayer()
    }

    contentItem: Item {
        // The player goes, and its page and the page's processes with it, as soon as it no
        // longer shows: the dialog closed, or its page failed.
        Loader {
            id: playerLoader
            objectName: "favouriteVideoPlayer"
            active: root.view === FavouritesCubit.Player
            anchors.fill: parent
        }
        Notice {
            objectName: "favouriteVideoEngineUnavailable"
            shownIn: FavouritesCubit.EngineUnavailable
            text: qsTr("The video player cannot start on this device")
        }
        Notice {
            objectName: "favouriteVideoFailed"
            visible: root.cubit !== null && root.cubit.playerFailed
            text: qsTr("The video cannot be played")
        }
    }
}
