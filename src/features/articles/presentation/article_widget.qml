import QtQuick
import Tamsel

// One article in a list: its picture, the title with the options button, the description,
// and the "completed" badge once it is read. A tap opens it; the options only say what was
// chosen (the page's holder acts), so every list of articles can show it.
Rectangle {
    id: root
    property int articleId: 0
    property string title
    property string description
    property string image
    property bool liked: false
    property bool read: false
    property bool showOptions: true

    signal opened()
    signal favouriteChosen(bool liked)
    signal readChosen(bool read)

    objectName: "articleCard"
    implicitHeight: column.implicitHeight + 16
    radius: 12
    color: Theme.colors.cardBackground

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: description
    Accessible.onPressAction: root.opened()

    MouseArea { anchors.fill: parent; onClicked: root.opened() }

    Column {
        id: column
        x: 8
        y: 8
        width: parent.width - 16
        spacing: 8

        Item {
            width: parent.width
            height: width * 0.5
            CachedImage {
                objectName: "articleImage"
                anchors.fill: parent
                borderRadius: 8
                imageUrl: root.image
            }
            CompleteBadge {
                objectName: "articleCompleteBadge"
                visible: root.read
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 8
            }
        }
        Row {
            width: parent.width
            Text {
                objectName: "articleTitle"
                width: parent.width - (options.visible ? options.width : 0)
                text: root.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeight: 1.3
                horizontalAlignment: Text.AlignLeft
                font: Theme.font(14, 700)
                color: Theme.textTheme.bodyMedium.color
            }
            ArticleOptionsButton {
                id: options
                visible: root.showOptions
                liked: root.liked
                read: root.read
                onFavouriteChosen: (liked) => root.favouriteChosen(liked)
                onReadChosen: (read) => root.readChosen(read)
            }
        }
        Text {
            objectName: "articleDescription"
            width: parent.width
            visible: text.length > 0
            text: root.description
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            lineHeight: 1.5
            horizontalAlignment: Text.AlignLeft
            font: Theme.font(12, 400)
            color: Theme.textTheme.bodyMedium.color
        }
    }
}
