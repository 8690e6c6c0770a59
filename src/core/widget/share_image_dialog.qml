import QtQuick
import QtQuick.Controls
import Tamsel

// A captured card to share: the picture and "Share". Sharing saves it to a private temporary
// file; this desktop's share service then offers to show the file in its folder or to copy
// the picture. Opened by `capture(item)` once the picture is taken; nothing opens when the
// capture gives nothing.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Share") }
    property real imageHeight: 150
    property real pixelRatio: 3
    readonly property alias shareImage: image
    readonly property bool saved: image.savedPath !== ""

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
            visible: !root.saved
            width: parent.width
            height: 48
            text: qsTr("Share")
            onTap: image.share()
        }
        Text {
            objectName: "sharedSaved"
            visible: root.saved
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("The picture is saved. Open its folder or copy it to share it.")
            textFormat: Text.PlainText
            font: Theme.font(14, 500)
            color: Theme.textTheme.bodyMedium.color
        }
        Row {
            visible: root.saved
            width: parent.width
            spacing: 10
            CustomButton {
                objectName: "shareOpenFolder"
                width: (parent.width - 10) / 2
                height: 46
                text: qsTr("Open folder")
                onTap: { image.openFolder(); root.close() }
            }
            CustomButton {
                objectName: "shareCopy"
                width: (parent.width - 10) / 2
                height: 46
                text: qsTr("Copy picture")
                onTap: { image.copyImage(); root.close() }
            }
        }
    }
}
