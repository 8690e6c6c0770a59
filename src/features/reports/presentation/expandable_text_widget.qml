import QtQuick
import Tamsel

// A text cut to `maxLines` lines with "...Show More"; open, it shows all with "...Show Less".
Column {
    id: root
    property string text
    property int maxLines: 3
    property bool expanded: false
    property color textColor: Theme.textTheme.bodySmall.color
    readonly property bool canToggle: expanded || body.truncated

    width: parent ? parent.width : 300
    spacing: 2

    Text {
        id: body
        width: parent.width
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: root.expanded ? 100000 : root.maxLines
        elide: Text.ElideRight
        font: Theme.font(ScreenUtil.sp(12), 400)
        color: root.textColor
    }
    Text {
        id: toggle
        objectName: "toggle"
        visible: root.canToggle
        text: root.expanded ? qsTr("...Show Less")
                            : qsTr("...Show More")
        textFormat: Text.PlainText
        font: Theme.font(ScreenUtil.sp(12), 400)
        color: Theme.primaryColor
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: root.expanded = !root.expanded
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            onClicked: root.expanded = !root.expanded
        }
    }
}
