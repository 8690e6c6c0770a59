import QtQuick
import Tamsel

// A session of the player's playlist: the current one darkened and in the accent colour with
// its own play button; a tap starts the session and keeps the list.
Item {
    id: tile
    required property var modelData
    required property int index
    property RecordPlayerCubit cubit
    readonly property bool current: cubit !== null && cubit.currentId === modelData.id

    height: 72
    Accessible.role: Accessible.Button
    Accessible.name: modelData.title
    Accessible.onPressAction: cubit.startKeepingPlaylist(modelData)
    MouseArea { anchors.fill: parent; onClicked: tile.cubit.startKeepingPlaylist(tile.modelData) }
    ListSeparator { objectName: "playlistSeparator"; visible: tile.index > 0; width: parent.width; anchors.top: parent.top }
    Row {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12
        CachedImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
            borderRadius: 8
            imageUrl: tile.modelData.image
            overlayColor: tile.current ? Colours.pictureShade : "transparent"
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 56 - 12 - 40
            spacing: 4
            Text {
                width: parent.width
                text: tile.modelData.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.font(14, 500)
                color: tile.current ? Colours.brandAccent : Theme.textTheme.bodyMedium.color
            }
            DoneIndicator {
                objectName: "doneIndicator"
                // At the reading edge, under the title.
                anchors.left: parent.left
                visible: tile.modelData.watched === true
            }
        }
        PlayPauseButton {
            objectName: "playlistPlayPause"
            anchors.verticalCenter: parent.verticalCenter
            visible: tile.current
            size: 15
            cubit: tile.cubit
        }
    }
}
