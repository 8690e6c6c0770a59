import QtQuick
import QtQuick.Controls
import Tamsel

// The player's playlist in the shared bottom sheet: the current session darkened and in
// the accent colour with its own play button; a tap starts a session and keeps the list.
AppBottomSheet {
    id: root
    property RecordPlayerCubit cubit
    PopupAccessibleName { popup: root; name: qsTr("Playlist") }

    contentItem: ListView {
        objectName: "playlistSheetList"
        clip: true
        topMargin: 16
        bottomMargin: 16
        implicitHeight: contentHeight + topMargin + bottomMargin
        model: root.cubit ? root.cubit.playlist : []
        delegate: Item {
            id: tile
            required property var modelData
            required property int index
            readonly property bool current: root.cubit !== null && root.cubit.currentId === modelData.id
            width: ListView.view.width
            height: 72
            Accessible.role: Accessible.Button
            Accessible.name: modelData.title
            Accessible.onPressAction: root.cubit.startKeepingPlaylist(modelData)
            MouseArea { anchors.fill: parent; onClicked: root.cubit.startKeepingPlaylist(tile.modelData) }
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
                    Row {
                        objectName: "doneIndicator"
                        // At the reading edge, under the title.
                        anchors.left: parent.left
                        visible: tile.modelData.watched === true
                        spacing: 4
                        AppSVGImage { width: 16; height: 16; source: "qrc:/assets/icons/circle_check.svg"; tint: Colours.brandAccentStrong }
                        Text {
                            text: qsTr("Done")
                            textFormat: Text.PlainText
                            font: Theme.font(12, 400)
                            color: Colours.brandAccentStrong
                        }
                    }
                }
                PlayPauseButton {
                    objectName: "playlistPlayPause"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: tile.current
                    size: 15
                    cubit: root.cubit
                }
            }
        }
    }
}
