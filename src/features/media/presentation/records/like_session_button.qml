import QtQuick
import Tamsel

// A favourite session's heart: takes the session off the list, then toggles its like.
FavouriteHeartButton {
    property FavouritesCubit cubit
    property RecordsCubit recordsCubit
    property int sessionId: 0
    onTap: {
        cubit.unlikeSession(sessionId)
        if (recordsCubit)
            recordsCubit.like(sessionId)
    }
}
