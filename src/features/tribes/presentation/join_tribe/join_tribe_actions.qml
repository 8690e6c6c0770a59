import QtQuick
import Tamsel

// Send and Cancel, side by side; Send turns while the request is on its way.
Row {
    id: root
    property bool sending: false
    signal send()
    signal cancel()
    spacing: 16
    CustomButton {
        objectName: "sendJoinRequest"
        width: (parent.width - 16) / 2
        text: qsTr("Send")
        isLoading: root.sending
        onTap: root.send()
    }
    CustomButton {
        objectName: "cancelJoinRequest"
        width: (parent.width - 16) / 2
        text: qsTr("Cancel")
        fillColor: Colours.cancelButton
        onTap: root.cancel()
    }
}
