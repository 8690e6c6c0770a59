import QtQuick
import QtQuick.Controls
import Tamsel

// The note's text: a titled multi-line field eighteen lines high that scrolls beyond them,
// with its error under it.
Column {
    id: root
    property alias text: area.text
    property alias textArea: area
    property string errorText
    readonly property int lineCount: 18
    signal changed(string text)

    width: parent ? parent.width : 280
    spacing: 0

    TextFieldTitle {
        width: parent.width
        text: qsTr("Note Contents")
    }
    Rectangle {
        width: parent.width
        height: Math.ceil(fontMetrics.lineSpacing * root.lineCount) + area.topPadding + area.bottomPadding
        radius: 8
        color: Theme.cardColor
        border.width: root.errorText.length > 0 ? 1 : 0
        border.color: Theme.colorScheme.error

        FontMetrics { id: fontMetrics; font: area.font }

        ScrollView {
            anchors.fill: parent
            TextArea {
                id: area
                objectName: "noteContentArea"
                placeholderText: qsTr("Write content here")
                placeholderTextColor: Colours.placeholderText
                wrapMode: TextEdit.Wrap
                horizontalAlignment: Text.AlignLeft
                font: Theme.font(14, 500)
                color: Theme.textTheme.bodyMedium.color
                topPadding: 12
                bottomPadding: 12
                leftPadding: 16
                rightPadding: 16
                background: null
                Accessible.name: qsTr("Note Contents")
                Accessible.description: root.errorText
                onTextChanged: root.changed(text)
            }
        }
    }
    Text {
        objectName: "contentError"
        width: parent.width
        visible: root.errorText.length > 0
        topPadding: 4
        leftPadding: 16
        rightPadding: 16
        text: root.errorText
        textFormat: Text.PlainText
        font: Theme.font(10, 500)
        color: Colours.errorText
        wrapMode: Text.Wrap
    }
}
