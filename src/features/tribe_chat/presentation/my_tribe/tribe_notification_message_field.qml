import QtQuick
import QtQuick.Controls
import Tamsel

// The leader's broadcast, a field of several lines on the holder's editor.
TextArea {
    id: root
    property MyTribeCubit cubit: null

    objectName: "broadcastText"
    height: 120
    placeholderText: qsTr("Message")
    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.PlainText
    text: cubit ? cubit.broadcastText : ""
    onTextChanged: if (cubit && text !== cubit.broadcastText) cubit.broadcastText = text
    Accessible.name: qsTr("Message")
}
