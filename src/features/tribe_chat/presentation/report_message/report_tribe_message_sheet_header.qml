import QtQuick
import Tamsel

// The report sheet's head: the report icon, the question and the note on false reports.
Column {
    spacing: 14
    AppSVGImage {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40
        height: 40
        source: "qrc:/assets/icons/report_post.svg"
        tint: Colours.destructive
    }
    Text {
        width: parent.width
        text: qsTr("Why are you reporting this message?")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font: Theme.font(16, 700)
        color: Theme.colors.strongText
    }
    Text {
        width: parent.width
        text: qsTr("Help us provide a safe environment by reporting rule violators. False or baseless reports may result in a ban!")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font: Theme.font(13, 400)
        color: Theme.colors.mutedText
    }
}
