import QtQuick
import Tamsel

// A liked session: its picture with the play mark, its title and the heart; a tap opens the
// player on it, without a playlist.
FavouriteCard {
    id: card
    required property int sessionId
    required property string title
    required property string image
    required property var session
    property FavouritesCubit cubit
    property RecordsCubit recordsCubit
    property RecordPlayerCubit player

    cardTitle: title
    cardImage: image
    playable: true
    onTap: {
        if (player)
            player.start(session, [])
        Context.pushNamed("/records-player")
    }
    LikeSessionButton { cubit: card.cubit; recordsCubit: card.recordsCubit; sessionId: card.sessionId }
}
