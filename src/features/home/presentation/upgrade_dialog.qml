import QtQuick
import QtQuick.Controls
import Tamsel

// A new version is required: one button to the store; back navigation cannot close it.
Dialog {
    id: root
    signal updateRequested()

    modal: true
    closePolicy: Popup.NoAutoClose
    width: parent ? parent.width - 48 : 312
    // Centred by the popup itself: a binding of y on the height looped whenever the
    // height changed with the language.
    anchors.centerIn: parent
    padding: 20
    background: Rectangle { color: Theme.cardColor; radius: 16 }
    PopupAccessibleName { popup: root; name: qsTr("New Update Available!") }

    contentItem: Column {
        spacing: 14
        Text {
            objectName: "upgradeTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("New Update Available!")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.font(18, 800)
            color: Theme.textTheme.bodyMedium.color
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Good news! A new version of the app is available")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.font(14, 500)
            color: Theme.textTheme.bodyMedium.color
        }
        CustomButton {
            objectName: "upgradeButton"
            width: parent.width
            text: qsTr("Update")
            onTap: root.updateRequested()
        }
    }
}
