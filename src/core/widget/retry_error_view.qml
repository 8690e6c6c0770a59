import QtQuick
import Tamsel

// A failed load shown in place of the content that waits for it: the kit's error view with
// the message and a "Retry" button below it.
Item {
    id: root
    property string message
    signal retry()

    objectName: "retryErrorView"
    implicitWidth: 320
    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.min(parent.width, 420)
        spacing: 8
        ErrorContainer {
            width: parent.width
            message: root.message
        }
        CustomButton {
            objectName: "retryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 32, 240)
            text: qsTr("Retry")
            onTap: root.retry()
        }
    }
}
