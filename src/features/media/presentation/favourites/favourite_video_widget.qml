import QtQuick
import Tamsel

// A liked video: its thumbnail with the play mark, its title and the heart; a tap plays it in
// the dialog.
FavouriteCard {
    id: card
    required property int videoId
    required property string title
    required property string thumbnail
    required property string playerAddress
    property FavouritesCubit cubit
    property var videoDialog

    objectName: "favouriteVideo" + videoId
    cardTitle: title
    cardImage: thumbnail
    playable: true
    onTap: videoDialog.play(playerAddress)
    LikedVideoButton { cubit: card.cubit; videoId: card.videoId }
}
