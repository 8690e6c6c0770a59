import QtQuick
import QtQuick.Controls
import Tamsel

// Shows the captured counter picture with "Share", which hands it to the share sheet.
Dialog {
    id: root
    objectName: "counterShareDialog"
    property CounterCubit cubit

    modal: true
    padding: 16
    x: 16
    width: parent ? parent.width - 32 : 320
    y: parent ? Math.max(16, (parent.height - height) / 2) : 40
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    contentItem: Column {
        spacing: 14
        Image {
            id: picture
            objectName: "sharedPicture"
            width: parent.width
            height: Math.min(implicitHeight * width / Math.max(implicitWidth, 1), (root.parent ? root.parent.height : 600) * 0.6)
            fillMode: Image.PreserveAspectFit
            source: root.cubit ? root.cubit.capturedImage : ""
            cache: false
        }
        CustomButton {
            objectName: "shareCounterButton"
            width: parent.width
            text: L.t("Share", "مشاركة")
            onTap: {
                root.cubit.shareCapturedImage()
                root.close()
            }
        }
    }
}
