import QtQuick
import Tamsel

// A video playlist's card: its cover with the video count over the corner, its title and
// "Tamsel -Playlist"; a tap opens the playlist's page.
PlaylistCard {
    id: card
    required property int categoryId
    required property string title
    required property string image
    // The card's own countText takes the row's count.
    required property var model
    property VideosCubit cubit

    cardTitle: title
    cardDescription: qsTr("Tamsel") + " -" + qsTr("Playlist")
    cardImage: image
    countText: card.model.countText
    countOverCover: true
    onTap: Context.pushNamed("/category-media", cubit.category(categoryId))
}
