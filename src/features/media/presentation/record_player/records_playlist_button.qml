import QtQuick
import Tamsel

// The player's playlist button: opens the playlist in the bottom sheet.
PlayerIconButton {
    id: root
    property RecordPlayerCubit cubit

    objectName: "playlistButton"
    icon: "qrc:/assets/icons/records_list.svg"
    label: qsTr("Playlist")
    onTap: playlistSheet.open()

    PlaylistBottomSheet {
        id: playlistSheet
        objectName: "playlistSheet"
        cubit: root.cubit
    }
}
