import QtQuick
import Tamsel

// A form field's label: the medium headline style with 8 of space below it (scaled).
Item {
    property alias text: label.text
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight + ScreenUtil.h(8)
    Text {
        id: label
        width: parent.width
        textFormat: Text.PlainText
        font: Theme.textTheme.headlineMedium.font
        color: Theme.textTheme.headlineMedium.color
        wrapMode: Text.Wrap
    }
}
