import QtQuick
import Tamsel

// The mark of a watched video: a check and "Watched" in the strong accent colour.
Row {
    spacing: 4
    AppSVGImage { width: 16; height: 16; source: "qrc:/assets/icons/circle_check.svg"; tint: Colours.brandAccentStrong }
    Text {
        text: qsTr("Watched")
        textFormat: Text.PlainText
        font: Theme.font(12, 400)
        color: Colours.brandAccentStrong
    }
}
