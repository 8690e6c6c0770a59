import QtQuick
import QtQuick.Controls
import Tamsel

// Posting is closed for now: the lock and its key, "Be ready" and why, and "Ok".
CounterMessageDialog {
    id: root
    objectName: "postingClosedDialog"
    parent: Overlay.overlay
    animation: "qrc:/assets/lottie/lock_and_key.json"
    heading: qsTr("Be ready")
    message: qsTr("Posting is currently closed due to high pressure from unpublished submissions! Prepare your submission and wait. Posting will reopen soon, God willing")
    onConfirmed: close()
}
