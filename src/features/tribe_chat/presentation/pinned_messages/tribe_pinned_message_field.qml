import QtQuick
import QtQuick.Controls
import Tamsel

// The pinned wording of a text message, edited on several lines.
TextArea {
    id: root
    property TribePinCubit cubit: null

    objectName: "pinText"
    placeholderText: qsTr("Message")
    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.PlainText
    text: root.cubit ? root.cubit.text : ""
    onTextChanged: if (root.cubit && text !== root.cubit.text) root.cubit.text = text
    Accessible.name: qsTr("Message")
}
