import QtQuick
import Tamsel

// A centred title and, 16 below, a centred subtitle.
Column {
    id: root
    property string title
    property string subtitle
    width: parent ? parent.width : 300
    spacing: ScreenUtil.h(16)
    Text {
        width: parent.width
        text: root.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font: Theme.textTheme.titleLarge.font
        color: Theme.textTheme.titleLarge.color
    }
    Text {
        width: parent.width
        visible: root.subtitle.length > 0
        text: root.subtitle
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font: Theme.textTheme.titleSmall.font
        color: Theme.textTheme.titleSmall.color
    }
}
