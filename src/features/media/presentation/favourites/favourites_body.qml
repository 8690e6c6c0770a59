import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Tamsel

// The favourites in three tabs sharing the width: the liked articles, videos and sessions.
ColumnLayout {
    id: root
    property FavouritesCubit cubit
    property RecordsCubit recordsCubit
    property RecordPlayerCubit player
    // Where a liked video plays.
    property var videoDialog

    spacing: 0
    TabBar {
        id: tabs
        objectName: "favouritesTabs"
        Layout.fillWidth: true
        Material.accent: Theme.primaryColor
        Material.foreground: Theme.appBarForeground
        background: Rectangle { color: Theme.appBarBackground }
        AppTabButton { text: qsTr("Articles") }
        AppTabButton { text: qsTr("Videos") }
        AppTabButton { text: qsTr("Voices") }
    }
    StackLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        currentIndex: tabs.currentIndex

        FavouriteArticlesView { cubit: root.cubit }
        FavouriteVideosView { cubit: root.cubit; videoDialog: root.videoDialog }
        FavoriteSessionsView { cubit: root.cubit; recordsCubit: root.recordsCubit; player: root.player }
    }
}
