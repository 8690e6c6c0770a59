import QtQuick
import Tamsel

// The liked videos' grid of cards.
FavouritesGrid {
    id: root
    property var videoDialog
    delegate: FavouriteVideoWidget {
        width: GridView.view.cellWidth - 8
        height: GridView.view.cellHeight - 8
        cubit: root.cubit
        videoDialog: root.videoDialog
    }
}
