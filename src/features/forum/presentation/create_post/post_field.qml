import QtQuick
import QtQuick.Controls
import Tamsel

// "Post" with the attach button where attachments are allowed, then the bordered body field
// with the attachment under it, and the length message once a send found it wrong.
Column {
    id: root
    property CreatePostCubit cubit
    spacing: 12
    Row {
        width: parent.width
        Text {
            width: parent.width - attachButton.width
            text: qsTr("Post")
            textFormat: Text.PlainText
            font: Theme.font(14, 700)
            color: Theme.textTheme.bodyMedium.color
        }
        CreatePostAttachmentButton {
            id: attachButton
            visible: root.cubit !== null && root.cubit.canAttach
            cubit: root.cubit
        }
    }
    Rectangle {
        width: parent.width
        height: bodyColumn.implicitHeight + 16
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: root.cubit && root.cubit.bodyError.length > 0 ? Colours.errorText : Theme.dividerColor
        Column {
            id: bodyColumn
            x: 8
            y: 8
            width: parent.width - 16
            spacing: 8
            TextArea {
                objectName: "postBody"
                width: parent.width
                height: Math.max(160, implicitHeight)
                placeholderText: qsTr("Share your thoughts with others")
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                font: Theme.font(14, 400)
                color: Theme.textTheme.bodyMedium.color
                horizontalAlignment: TextEdit.AlignLeft
                background: null
                text: root.cubit ? root.cubit.content : ""
                onTextChanged: if (root.cubit && text !== root.cubit.content) root.cubit.content = text
                Accessible.name: placeholderText
            }
            CreatePostAttachmentWidget {
                width: parent.width
                cubit: root.cubit
            }
        }
    }
    Text {
        objectName: "lengthError"
        visible: root.cubit !== null && root.cubit.bodyError.length > 0
        width: parent.width
        text: root.cubit ? root.cubit.bodyError : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.font(12, 400)
        color: Colours.errorText
    }
}
