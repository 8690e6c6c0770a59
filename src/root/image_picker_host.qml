import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Dialogs.quickimpl as DialogsQuickImpl
import QtQuick.Layouts
import Tamsel

// The desktop photo picker: opens an image file dialog (pictures and videos, when the picker
// asks for either) when the picker asks, and hands the chosen file (or the cancellation) back
// to it.
//
// Qt draws that dialog for a desktop window: each row's size and date share a column as wide
// as the filter box (at phone width they are drawn over each other), its date is in the
// system's language, and its footer squeezes the buttons beside the filter box. When Qt has
// made it, the rows are ours (the name above the size at the start and the date at the end,
// in the interface's language), and the filter (there is one: the pictures, or the pictures
// and videos) leaves the footer to the buttons.
Item {
    id: host
    // Qt's drawn dialog, once the dialog first opened.
    property var drawn: null

    FileDialog {
        id: dialog
        objectName: "imagePickerDialog"
        title: ImagePickerBridge.media ? qsTr("Choose a picture or a video") : qsTr("Choose a picture")
        fileMode: FileDialog.OpenFile
        nameFilters: ImagePickerBridge.media
            ? [qsTr("Images and videos") + " (*.jpg *.jpeg *.png *.webp *.gif *.heic *.mp4 *.mov *.wmv *.avi *.mkv *.webm)"]
            : [qsTr("Images") + " (*.jpg *.jpeg *.png *.webp *.gif)"]
        onAccepted: ImagePickerBridge.answer(selectedFile)
        onRejected: ImagePickerBridge.cancel()
        onVisibleChanged: if (visible) host.fitDrawnDialog()
    }
    // Opens the dialog for the picker's request, if one is waiting.
    function answerRequest() {
        if (ImagePickerBridge.pending)
            dialog.open()
    }
    function fitDrawnDialog() {
        const drawn = PictureDialogSupport.drawnDialog(dialog)
        if (!drawn || drawn === host.drawn)
            return
        host.drawn = drawn
        drawn.contentItem.delegate = pictureRow
        // The footer keeps its buttons (the filter's label and box go), at the trailing side.
        const buttons = host.buttonsUnder(drawn.footer)
        if (!buttons)
            return
        const row = buttons.parent.children
        for (let i = 0; i < row.length; ++i) {
            if (row[i] !== buttons)
                row[i].visible = false
        }
        buttons.Layout.fillWidth = true
        buttons.alignment = Qt.AlignRight
    }
    // The dialog's button box under `item`.
    function buttonsUnder(item) {
        if (!item)
            return null
        if (item.standardButtons !== undefined)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = host.buttonsUnder(item.children[i])
            if (found)
                return found
        }
        return null
    }
    Connections {
        target: ImagePickerBridge
        function onPickRequested() { host.answerRequest() }
    }

    Component {
        id: pictureRow
        DialogsQuickImpl.FileDialogDelegate {
            id: row
            required property int index
            required property string fileName
            required property url fileUrl
            required property double fileSize
            required property date fileModified
            required property bool fileIsDir

            objectName: "pictureRow" + index
            implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                    implicitContentWidth + leftPadding + rightPadding)
            implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                     implicitContentHeight + topPadding + bottomPadding)
            width: ListView.view ? ListView.view.width : 0
            highlighted: ListView.isCurrentItem
            dialog: host.drawn
            file: fileUrl
            padding: 16
            verticalPadding: 8
            spacing: 16
            icon.width: 16
            icon.height: 16
            icon.color: enabled ? Material.foreground : Material.hintTextColor
            icon.source: "qrc:/qt-project.org/imports/QtQuick/Dialogs/quickimpl/images/"
                + (fileIsDir ? "folder" : "file") + "-icon-square.png"

            contentItem: Item {
                implicitHeight: details.y + details.height
                IconImage {
                    id: fileIcon
                    anchors.left: parent.left
                    anchors.verticalCenter: name.verticalCenter
                    width: row.icon.width
                    height: row.icon.height
                    sourceSize: Qt.size(row.icon.width, row.icon.height)
                    source: row.icon.source
                    color: row.icon.color
                }
                Label {
                    id: name
                    objectName: "pictureName"
                    anchors.left: fileIcon.right
                    anchors.leftMargin: row.spacing
                    anchors.right: parent.right
                    text: row.fileName
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    horizontalAlignment: Text.AlignLeft
                    color: row.icon.color
                }
                Item {
                    id: details
                    anchors.top: name.bottom
                    anchors.left: name.left
                    anchors.right: parent.right
                    height: size.implicitHeight
                    Label {
                        id: size
                        objectName: "pictureSize"
                        anchors.left: parent.left
                        text: PictureDialogSupport.sizeText(row.fileSize, TamselApp.languageCode)
                        textFormat: Text.PlainText
                        font.pixelSize: row.font.pixelSize * 0.75
                        color: row.Material.hintTextColor
                    }
                    Label {
                        objectName: "pictureDate"
                        anchors.left: size.right
                        anchors.leftMargin: 12
                        anchors.right: parent.right
                        text: PictureDialogSupport.dateText(row.fileModified, TamselApp.languageCode)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignRight
                        font.pixelSize: row.font.pixelSize * 0.75
                        color: row.Material.hintTextColor
                    }
                }
            }

            background: Rectangle {
                implicitHeight: row.Material.delegateHeight
                color: row.down ? row.Material.rippleColor
                     : row.highlighted ? row.Material.listHighlightColor : "transparent"
            }
        }
    }
}
