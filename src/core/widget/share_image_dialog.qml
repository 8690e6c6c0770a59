import QtQuick
import QtQuick.Controls
import Tamsel

// A captured card to share: the picture and "Share", which hands it to the share sheet and
// closes the dialog at once. Opened by `capture(item)` once the picture is taken; nothing
// opens when the capture gives nothing.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Share") }
    property real imageHeight: 150
    property real pixelRatio: 3
    // How long the card shows its capture look before it is taken (ms).
    property int captureDelay: 0
    readonly property alias shareImage: image

    function capture(item) {
        image.clear()
        image.capture(item)
    }

    parent: Overlay.overlay
    modal: true
    padding: 20
    x: 24
    width: parent ? parent.width - 48 : 300
    y: parent ? (parent.height - height) / 2 : 100
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    ShareImage {
        id: image
        pixelRatio: root.pixelRatio
        captureDelay: root.captureDelay
        onCaptured: root.open()
    }

    contentItem: Column {
        spacing: 14
        Image {
            objectName: "sharePreview"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            height: ScreenUtil.w(root.imageHeight)
            fillMode: Image.PreserveAspectFit
            source: image.preview
        }
        CustomButton {
            objectName: "shareButton"
            width: parent.width
            height: 48
            text: qsTr("Share")
            // The sheet takes the picture on its own; the dialog does not wait for it.
            onTap: {
                Qt.callLater(image.share)
                root.close()
            }
        }
    }
}
