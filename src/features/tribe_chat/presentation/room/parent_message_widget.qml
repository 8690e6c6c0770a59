import QtQuick
import Tamsel

// The message a message answers: its sender's first name and, on one line, its text with the
// mentions drawn as in the bubble (or "Voice Message" / "Image"). A tap, on a mention as
// anywhere else, asks to go to it.
Rectangle {
    id: root
    property string name
    property string styledText
    property string content
    property bool isVoice: false
    property bool isImage: false
    signal tapped()

    readonly property string summary: isVoice ? qsTr("Voice Message") : (isImage ? qsTr("Image") : "")

    objectName: "replyPreview"
    height: replyColumn.implicitHeight + 8
    radius: 6
    color: Colours.bubbleQuote
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Go to the replied message")
    Accessible.onPressAction: root.tapped()
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
    Column {
        id: replyColumn
        x: 6
        y: 4
        width: parent.width - 12
        Text {
            width: parent.width
            text: root.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 11
            font.weight: Font.Bold
            color: Theme.primaryColor
        }
        ChatMessageTextWidget {
            objectName: "replyPreviewText"
            width: parent.width
            styledText: root.summary.length > 0 ? root.summary : root.styledText
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 12
            color: Colours.bubbleMeta
            Accessible.name: root.summary.length > 0 ? root.summary : root.content
            onMentionTapped: root.tapped()
        }
    }
}
