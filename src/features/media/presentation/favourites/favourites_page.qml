import QtQuick
import QtQuick.Controls
import Tamsel

// "/favourites": the liked articles, videos and sessions in three tabs, each a grid loaded
// page by page as it is scrolled. A heart takes the item off at once.
Page {
    id: page
    title: qsTr("Favourites")
    Accessible.name: title

    property var route
    readonly property FavouritesCubit cubit: route ? route.holder("favouritesCubit") : null
    readonly property RecordsCubit recordsCubit: route ? route.holder("recordsCubit") : null
    readonly property RecordPlayerCubit player: route ? route.holder("recordPlayerCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    FavouritesBody {
        anchors.fill: parent
        cubit: page.cubit
        recordsCubit: page.recordsCubit
        player: page.player
        videoDialog: videoDialog
    }

    FavouriteVideoDialog {
        id: videoDialog
        cubit: page.cubit
    }
}
