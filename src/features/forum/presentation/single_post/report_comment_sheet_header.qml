import QtQuick
import Tamsel

// The report sheet's head: the report mark, the question and the warning.
Column {
    spacing: 12
    AppSVGImage {
        objectName: "reportCommentIcon"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40
        height: 40
        source: "qrc:/assets/icons/report_post.svg"
        tint: Colours.warning
    }
    Text {
        width: parent.width
        text: qsTr("Why are you reporting this comment?")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        font: Theme.font(16, 700)
        color: Theme.textTheme.bodyMedium.color
    }
    Text {
        width: parent.width
        text: qsTr("Help us provide a safe environment by reporting rule violators. False or baseless reports may result in a ban!")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font: Theme.font(12, 400)
        color: Theme.hintColor
    }
}
