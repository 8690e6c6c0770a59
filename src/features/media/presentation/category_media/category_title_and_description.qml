import QtQuick
import Tamsel

// A category's title and, when it has one, its description in grey.
Column {
    id: root
    property string title
    property string description
    width: parent ? parent.width : 360
    topPadding: 8
    bottomPadding: 6
    leftPadding: 16
    rightPadding: 16
    spacing: 4
    Text {
        width: root.width - 32
        text: root.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.font(16, 700)
        color: Theme.textTheme.bodyMedium.color
    }
    Text {
        width: root.width - 32
        visible: root.description.length > 0
        text: root.description
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.font(13, 400)
        color: Theme.colors.mutedText
    }
}
