import QtQuick
import Tamsel

// The mark of a watched session in the playlist: a check and "Done" in the strong accent colour.
Row {
    spacing: 4
    AppSVGImage { width: 16; height: 16; source: "qrc:/assets/icons/circle_check.svg"; tint: Colours.brandAccentStrong }
    Text {
        text: qsTr("Done")
        textFormat: Text.PlainText
        font: Theme.font(12, 400)
        color: Colours.brandAccentStrong
    }
}
