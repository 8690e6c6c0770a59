import QtQuick
import Tamsel

// Six boxes for the code's digits, left to right in both languages. Typing, pasting and
// erasing go to one hidden input; Enter submits.
Item {
    id: root

    property string text
    readonly property int length: 6

    signal edited(string value)
    signal submitted()

    implicitHeight: 52
    // A screen reader meets one text field (the input itself is hidden).
    Accessible.role: Accessible.EditableText
    Accessible.name: qsTr("Verification code")
    Accessible.focusable: true
    Accessible.focused: input.activeFocus
    Accessible.onPressAction: input.forceActiveFocus()
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    TextInput {
        id: input
        objectName: "codeInput"
        width: 1
        height: 1
        opacity: 0
        text: root.text
        maximumLength: root.length
        inputMethodHints: Qt.ImhDigitsOnly
        activeFocusOnTab: true
        onTextEdited: root.edited(text)
        onAccepted: root.submitted()
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
    }

    Row {
        id: boxes
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        readonly property real boxWidth: Math.min(48, (root.width - spacing * (root.length - 1)) / root.length)

        Repeater {
            model: root.length
            delegate: Rectangle {
                required property int index
                width: boxes.boxWidth
                height: 52
                radius: 8
                color: Theme.cardColor
                border.width: input.activeFocus && index === Math.min(root.text.length, root.length - 1) ? 2 : 1
                border.color: input.activeFocus && index === Math.min(root.text.length, root.length - 1)
                              ? Theme.primaryColor : Theme.dividerColor
                Text {
                    anchors.centerIn: parent
                    text: index < root.text.length ? root.text.charAt(index) : ""
                    textFormat: Text.PlainText
                    font: Theme.font(20, 700)
                    color: Theme.textTheme.titleLarge.color
                }
            }
        }
    }

    MouseArea {
        anchors.fill: boxes
        cursorShape: Qt.IBeamCursor
        onClicked: input.forceActiveFocus()
    }
}
