import QtQuick
import QtQuick.Layouts
import Tamsel

// The videos' playlists tab: the order to sort by, then one card per playlist.
ColumnLayout {
    id: root
    property VideosCubit cubit

    spacing: 8
    PlaylistsFiltrationDropdown {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 10
        cubit: root.cubit
    }
    PlaylistsList {
        Layout.fillWidth: true
        Layout.fillHeight: true
        cubit: root.cubit
    }
}
