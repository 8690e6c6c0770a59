import QtQuick
import QtQuick.Controls
import Tamsel

// The player's playlist in the shared bottom sheet: the current session darkened and in
// the accent colour with its own play button; a tap starts a session and keeps the list.
AppBottomSheet {
    id: root
    property RecordPlayerCubit cubit
    PopupAccessibleName { popup: root; name: qsTr("Playlist") }

    contentItem: ListView {
        objectName: "playlistSheetList"
        clip: true
        topMargin: 16
        bottomMargin: 16
        implicitHeight: contentHeight + topMargin + bottomMargin
        model: root.cubit ? root.cubit.playlist : []
        delegate: RecordListTile {
            width: ListView.view.width
            cubit: root.cubit
        }
    }
}
