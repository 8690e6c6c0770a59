import QtQuick
import Tamsel

// The anonymous switch, filling what the hashtag button leaves, then the hashtag button.
Item {
    id: row
    property CreatePromiseCubit cubit: null

    height: 44
    SendAsAnonymousSwitcher {
        anchors.left: parent.left
        anchors.right: hashtagButton.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        cubit: row.cubit
    }
    AddHashtagButton {
        id: hashtagButton
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        cubit: row.cubit
    }
}
