import QtQuick
import Tamsel

// The message a universal chat message answers: its sender's first name over its text, or the
// microphone and "Voice Message" for a voice message. A tap goes to it.
Rectangle {
    id: root
    property string name
    // The answered text, its mentions styled (the row's `parentStyledText`).
    property string styledText
    property bool isVoice: false
    signal tapped()

    objectName: "universalParent"
    height: visible ? parentColumn.implicitHeight + 8 : 0
    radius: 6
    color: Colours.bubbleQuote
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Go to the replied message")
    Accessible.onPressAction: root.tapped()
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
    Column {
        id: parentColumn
        x: 6
        y: 4
        width: parent.width - 12
        Text {
            width: parent.width
            text: root.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.Bold
            color: Theme.primaryColor
        }
        Row {
            visible: root.isVoice
            spacing: 4
            AppSVGImage {
                objectName: "universalParentMicrophone"
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                source: "qrc:/assets/icons/microphone.svg"
                tint: Colours.bubbleMeta
            }
            Text {
                text: qsTr("Voice Message")
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: Colours.bubbleMeta
            }
        }
        ChatMessageTextWidget {
            objectName: "universalParentText"
            visible: !root.isVoice
            width: parent.width
            styledText: root.styledText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 12
            color: Colours.bubbleMeta
        }
    }
}
