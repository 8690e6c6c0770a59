import QtQuick
import Tamsel

// One rule: a leading rule mark and the rule's text, aligned to the start of the line.
Item {
    id: root
    property string text

    implicitWidth: 320
    implicitHeight: Math.max(label.implicitHeight, 20)

    AppSVGImage {
        id: mark
        width: 16
        height: 16
        y: 3
        x: Localization.rightToLeft ? root.width - width : 0
        source: "qrc:/assets/icons/check_blue.svg"
    }
    Text {
        id: label
        x: Localization.rightToLeft ? 0 : mark.width + 8
        width: root.width - mark.width - 8
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        font: Theme.font(14, 400)
        color: Theme.textTheme.bodyMedium.color
    }
}
