import QtQuick
import Tamsel

// The liked articles' grid of cards.
FavouritesGrid {
    id: root
    delegate: FavouriteArticleWidget {
        width: GridView.view.cellWidth - 8
        height: GridView.view.cellHeight - 8
        cubit: root.cubit
    }
}
