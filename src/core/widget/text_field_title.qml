import QtQuick
import Tamsel

// A form field's title: 14, weight 400, with 8 of space below.
Item {
    property alias text: label.text
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight + ScreenUtil.h(8)
    Text {
        id: label
        width: parent.width
        textFormat: Text.PlainText
        font: Theme.font(ScreenUtil.sp(14), 400)
        color: Theme.textTheme.titleLarge.color
        wrapMode: Text.Wrap
    }
}
