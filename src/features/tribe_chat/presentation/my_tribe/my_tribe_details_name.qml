import QtQuick
import Tamsel

// The tribe's name, its cups beside the yellow cup, and its description.
Column {
    id: root
    property string name
    property string cups
    property string description

    spacing: 4
    Text {
        objectName: "myTribeName"
        width: parent.width
        text: root.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: Theme.font(17, 700)
        color: Theme.colors.strongText
    }
    Row {
        spacing: 6
        AppSVGImage { objectName: "myTribeCupsImage"; width: 16; height: 16; source: "qrc:/assets/icons/yellow_cup.svg" }
        Text { text: root.cups; textFormat: Text.PlainText; font: Theme.font(13, 600); color: Theme.colors.strongText }
    }
    Text {
        width: parent.width
        text: root.description
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.font(13, 400)
        color: Theme.colors.mutedText
    }
}
