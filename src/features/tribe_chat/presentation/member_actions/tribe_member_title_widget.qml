import QtQuick
import Tamsel

// A member's title line: the online mark while the member is connected, then the title, in
// dark gold on the user's own row.
Row {
    id: root
    property string title
    property bool online: false
    property bool isSelf: false

    spacing: 4
    AppSVGImage {
        objectName: "memberOnlineMark"
        anchors.verticalCenter: parent.verticalCenter
        width: 10
        height: 10
        visible: root.online
        source: "qrc:/assets/icons/circle.svg"
        tint: Colours.onlineDot
    }
    Text {
        width: parent.width - 14
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: Theme.font(11, 500)
        color: root.isSelf ? Colours.selfName : Colours.text
    }
}
