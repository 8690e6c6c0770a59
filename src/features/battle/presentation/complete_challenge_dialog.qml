import QtQuick
import QtQuick.Controls
import Tamsel

// A tour was won: its icon, the badge it earned and "Ok".
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Tour completed") }
    property var tour: null

    objectName: "completeChallenge"
    modal: true
    closePolicy: Popup.CloseOnEscape
    padding: 20
    x: 24
    width: parent ? parent.width - 48 : 300
    y: parent ? (parent.height - height) / 2 : 100
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    contentItem: Column {
        spacing: 14
        TourIcon {
            objectName: "completedTourIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 84; height: 84
            tour: root.tour
        }
        Text {
            objectName: "completedHeading"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.tour ? qsTr("Congratulations! You've earned your %1 badge").arg(root.tour.badgeName) : ""
            textFormat: Text.PlainText
            font: Theme.font(16, 800)
            color: Theme.textTheme.bodyMedium.color
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("That's a great accomplishment, but your journey is not over yet! Keep pushing through the challenges and collecting more badges")
            textFormat: Text.PlainText
            font: Theme.font(13, 500)
            color: Theme.hintColor
        }
        CustomButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            text: qsTr("Ok")
            onTap: root.close()
        }
    }
}
