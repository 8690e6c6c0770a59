import QtQuick
import Tamsel

// A playlist: its cover, title, description and how many items it holds: under the texts with
// the playlist icon, or, with `countOverCover`, laid over the cover's corner.
Item {
    id: root
    property string cardTitle
    property string cardDescription
    property string cardImage
    property string countText
    property bool countOverCover: false
    signal tap()

    height: 96
    Accessible.role: Accessible.Button
    Accessible.name: cardTitle
    Accessible.onPressAction: root.tap()
    MouseArea { anchors.fill: parent; onClicked: root.tap() }

    Row {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12
        CachedImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            height: 84
            imageUrl: root.cardImage
            borderRadius: 10
            PlaylistVideosCount {
                objectName: "playlistCoverCount"
                visible: root.countOverCover
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 6
                text: root.countText
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 132
            spacing: 4
            Text {
                width: parent.width
                text: root.cardTitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.font(14, 700)
                color: Theme.textTheme.bodyMedium.color
            }
            Text {
                width: parent.width
                visible: root.cardDescription.length > 0
                text: root.cardDescription
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 2
                wrapMode: Text.Wrap
                font: Theme.font(12, 400)
                color: Theme.colors.mutedText
            }
            Row {
                visible: !root.countOverCover
                spacing: 6
                AppSVGImage { width: 16; height: 16; source: "qrc:/assets/icons/playlist.svg"; tint: Theme.primaryColor }
                Text {
                    objectName: "playlistCount"
                    text: root.countText
                    textFormat: Text.PlainText
                    font: Theme.font(12, 500)
                    color: Theme.primaryColor
                }
            }
        }
    }
}
