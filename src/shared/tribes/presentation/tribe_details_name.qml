import QtQuick
import Tamsel

// A tribe's name beside its cups, over its description (four lines at most).
Column {
    id: root
    property string name
    property string cups
    property string description

    spacing: 12
    Row {
        width: parent.width
        spacing: 8
        Text {
            objectName: "tribeDetailsName"
            width: parent.width - detailsCups.width - 8
            text: root.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.font(16, 700)
            color: Colours.tribeText
        }
        CupsPill {
            id: detailsCups
            text: root.cups
        }
    }
    Text {
        objectName: "tribeDetailsDescription"
        width: parent.width
        text: root.description
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 4
        elide: Text.ElideRight
        font: Theme.font(12, 400)
        color: Colours.tribeText
    }
}
