import QtQuick
import QtQuick.Controls
import Tamsel

// "Jump to page": a page number; one outside the book says so and the dialog stays.
Popup {
    id: root
    property SingleBookCubit cubit

    objectName: "goToPageDialog"
    parent: Overlay.overlay
    modal: true
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 360) : 300
    padding: 20
    background: Rectangle { radius: 16; color: Theme.colors.cardBackground }
    PopupAccessibleName { popup: root; name: qsTr("Jump to page") }
    onOpened: field.text = ""

    contentItem: Column {
        spacing: 16
        Text {
            width: parent.width
            text: qsTr("Jump to page")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(16, 700)
            color: Theme.textTheme.bodyMedium.color
        }
        AppFormField {
            id: field
            objectName: "pageNumberField"
            width: parent.width
            title: qsTr("Page Number")
            keyboardType: Qt.ImhDigitsOnly
            validator: IntValidator { bottom: 0 }
        }
        CustomButton {
            objectName: "confirmPageButton"
            width: parent.width
            height: 44
            text: qsTr("Confirm")
            onTap: if (root.cubit && root.cubit.jumpToTyped(field.text)) root.close()
        }
    }
}
