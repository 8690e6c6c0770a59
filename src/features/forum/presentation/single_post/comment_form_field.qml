import QtQuick
import QtQuick.Controls
import Tamsel

// The comment text field, bound to the holder's draft (the composer and the edit sheet share
// it).
ScrollView {
    id: root
    property SinglePostCubit cubit
    implicitHeight: Math.min(Math.max(area.implicitHeight, 40), 120)

    TextArea {
        id: area
        objectName: "commentField"
        placeholderText: qsTr("Add a comment")
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        font: Theme.font(14, 400)
        color: Colours.text
        horizontalAlignment: TextEdit.AlignLeft
        text: root.cubit ? root.cubit.commentText : ""
        onTextChanged: if (root.cubit && text !== root.cubit.commentText) root.cubit.commentText = text
        Accessible.name: placeholderText
    }
}
