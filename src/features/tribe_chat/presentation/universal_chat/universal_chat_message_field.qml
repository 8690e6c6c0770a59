import QtQuick
import QtQuick.Controls
import Tamsel

// The universal chat's field (one to three lines, then it scrolls) and its send button. The
// field empties once the message went; answering a message gives it the focus, letting the
// answer go takes it away.
Row {
    id: root
    property UniversalChatCubit cubit: null

    spacing: 8
    Connections {
        target: root.cubit ? root.cubit.room : null
        function onSent() { field.clear() }
    }
    Connections {
        target: root.cubit
        function onFocusRequested() { field.forceActiveFocus() }
        function onFocusReleased() { field.focus = false }
    }
    Rectangle {
        width: parent.width - sendButton.width - 8
        height: Math.min(Math.max(44, field.implicitHeight), fieldScroll.threeLines)
        radius: 22
        color: Colours.composerField
        ScrollView {
            id: fieldScroll
            readonly property real threeLines: Math.ceil(fieldMetrics.height * 3) + 24
            anchors.fill: parent
            clip: true
            FontMetrics { id: fieldMetrics; font: field.font }
            TextArea {
                id: field
                objectName: "universalMessageField"
                padding: 12
                placeholderText: qsTr("Message")
                wrapMode: TextEdit.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Colours.text
                background: null
                Accessible.name: qsTr("Message")
            }
        }
    }
    SendUniversalChatMessageButton {
        id: sendButton
        anchors.bottom: parent.bottom
        sending: root.cubit !== null && root.cubit.room.sending
        onTapped: root.cubit.send(field.text)
    }
}
