import QtQuick
import Tamsel

// "Content": books, media and articles.
Column {
    id: root
    width: parent ? parent.width : 330
    spacing: 12

    Text {
        objectName: "contentTitle"
        text: qsTr("Content")
        textFormat: Text.PlainText
        font: Theme.font(16, 700)
        color: Theme.textTheme.bodyMedium.color
    }
    Row {
        width: parent.width
        spacing: 10
        readonly property real cell: (width - 2 * spacing) / 3
        ContentItem {
            objectName: "contentBooks"
            width: parent.cell
            title: qsTr("Books")
            icon: "qrc:/assets/icons/terms.svg"
            onTapped: Context.pushNamed("/library")
        }
        ContentItem {
            objectName: "contentMedia"
            width: parent.cell
            title: qsTr("Media")
            icon: "qrc:/assets/icons/playlist.svg"
            onTapped: Context.pushNamed("/media")
        }
        ContentItem {
            objectName: "contentArticles"
            width: parent.cell
            title: qsTr("Articles")
            icon: "qrc:/assets/icons/privacy_policy.svg"
            onTapped: Context.pushNamed("/articles")
        }
    }
}
