import QtQuick
import QtQuick.Controls
import Tamsel

// A liked video, played in the video service's embedded player. The player (and with it the
// web engine) is built when the dialog opens and goes with it when it closes; where the
// holder finds no player to make (no video id, or a web engine that cannot start here), or the
// player's page ends or does not load, the dialog says so.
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
            playerLoader.setSource(Qt.resolvedUrl("embedded_video_player.qml"), { address: root.address, cubit: root.cubit })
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
            anchors.centerIn: parent
            width: parent.width
            height: Math.min(parent.height, parent.width * 9 / 16)
        }
        Notice {
            objectName: "favouriteVideoUnplayable"
            shownIn: FavouritesCubit.Unplayable
            text: qsTr("This video cannot be played")
        }
        Notice {
            objectName: "favouriteVideoEngineUnavailable"
            shownIn: FavouritesCubit.EngineUnavailable
            text: qsTr("The video player cannot start on this device")
        }
        Notice {
            objectName: "favouriteVideoPageEnded"
            shownIn: FavouritesCubit.PageEnded
            text: qsTr("The video player stopped: its page could not run on this device")
        }
        Notice {
            objectName: "favouriteVideoPageNotLoaded"
            shownIn: FavouritesCubit.PageNotLoaded
            text: qsTr("The video could not be loaded. Check your connection and try again")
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
