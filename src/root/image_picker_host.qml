import QtQuick
import QtQuick.Dialogs
import Tamsel

// The desktop photo picker: opens an image file dialog when the picker asks, and hands the
// chosen file (or the cancellation) back to it.
Item {
    id: host

    FileDialog {
        id: dialog
        objectName: "imagePickerDialog"
        title: qsTr("Choose a picture")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Images") + " (*.jpg *.jpeg *.png *.webp *.gif)"]
        onAccepted: ImagePickerBridge.answer(selectedFile)
        onRejected: ImagePickerBridge.cancel()
    }
    // Opens the dialog for the picker's request, if one is waiting.
    function answerRequest() {
        if (ImagePickerBridge.pending)
            dialog.open()
    }
    Connections {
        target: ImagePickerBridge
        function onPickRequested() { host.answerRequest() }
    }
}
