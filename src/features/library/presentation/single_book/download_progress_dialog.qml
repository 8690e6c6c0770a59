import QtQuick
import QtQuick.Controls
import Tamsel

// The progress of the book being downloaded. It shows while the holder downloads and cannot
// be dismissed; it closes itself once the progress is whole.
Popup {
    id: root
    property LibraryCubit cubit

    objectName: "downloadProgressDialog"
    parent: Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    visible: cubit !== null && cubit.downloading && cubit.downloadProgress !== 1.0
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 360) : 300
    leftPadding: 10
    rightPadding: 10
    topPadding: 20
    bottomPadding: 20
    background: Rectangle { radius: 25; color: Theme.colors.cardBackground }
    PopupAccessibleName { popup: root; name: qsTr("Downloading in progress...") }

    contentItem: Column {
        AppSVGImage {
            objectName: "downloadPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            source: "qrc:/assets/icons/download_progress.svg"
        }
        Item { width: 1; height: 30 }
        Rectangle {
            objectName: "downloadTrack"
            width: parent.width
            height: 20
            radius: 10
            color: Colours.brandAccentWash
            clip: true
            Rectangle {
                objectName: "downloadFill"
                height: parent.height
                radius: 10
                color: Colours.brandAccent
                width: parent.width * (root.cubit ? root.cubit.downloadProgress : 0)
                Behavior on width { NumberAnimation { duration: 300 } }
            }
        }
        Item { width: 1; height: 25 }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Downloading in progress...")
            textFormat: Text.PlainText
            font: Theme.font(16, 400)
            color: Theme.textTheme.bodyMedium.color
        }
    }
}
