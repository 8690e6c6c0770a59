import QtQuick
import Tamsel

// The player's heart: filled while the session is liked; a tap toggles the like.
PlayerIconButton {
    id: root
    property RecordPlayerCubit cubit
    readonly property bool liked: cubit !== null && cubit.record.liked === true

    objectName: "likeButton"
    icon: liked ? "qrc:/assets/icons/heart_filled.svg" : "qrc:/assets/icons/heart_outlined.svg"
    label: liked ? qsTr("Remove from Favorites") : qsTr("Add to Favorites")
    onTap: cubit.likeCurrent()
}
