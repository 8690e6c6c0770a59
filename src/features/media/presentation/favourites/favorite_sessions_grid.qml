import QtQuick
import Tamsel

// The liked sessions' grid of cards.
FavouritesGrid {
    id: root
    property RecordsCubit recordsCubit
    property RecordPlayerCubit player
    delegate: FavoriteSessionWidget {
        width: GridView.view.cellWidth - 8
        height: GridView.view.cellHeight - 8
        cubit: root.cubit
        recordsCubit: root.recordsCubit
        player: root.player
    }
}
