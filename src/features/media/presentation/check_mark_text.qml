import QtQuick
import Tamsel

// A check and a short word in the strong accent colour: the mark of a watched video or a done
// session.
Row {
    id: root
    property string text

    spacing: 4
    AppSVGImage { width: 16; height: 16; source: "qrc:/assets/icons/circle_check.svg"; tint: Colours.brandAccentStrong }
    Text {
        text: root.text
        textFormat: Text.PlainText
        font: Theme.font(12, 400)
        color: Colours.brandAccentStrong
    }
}
