import QtQuick
import QtQuick.Controls
import Tamsel

// A promise sent for review: its picture, what happens next, and "Ok".
CounterMessageDialog {
    objectName: "promiseSentDialog"
    parent: Overlay.overlay
    image: "qrc:/assets/images/create_promise_success.svg"
    message: qsTr("Promise has been sent for review, and will be accepted if it is suitable for the general rules for human publications.")
    onConfirmed: close()
}
