import QtQuick
import QtQuick.Controls
import Tamsel

// The store rating request: a picture, a title, a text and two buttons side by side.
// "Rate App Now" opens the store page (the dialog stays); "Remind Me Later" closes it.
Dialog {
    id: root
    objectName: "ratingDialog"
    PopupAccessibleName { popup: root; name: qsTr("Your support makes a difference!") }
    modal: true
    padding: 20
    width: parent ? Math.min(parent.width - 32, 420) : 328
    anchors.centerIn: parent
    background: Rectangle { radius: 12; color: Theme.colors.cardBackground }

    RatingDialogState { id: dialogState }

    contentItem: Column {
        spacing: 14
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.6
            height: width * 0.75
            source: "qrc:/assets/images/rating_image.png"
            fillMode: Image.PreserveAspectFit
        }
        Text {
            objectName: "ratingTitle"
            width: parent.width
            text: qsTr("Your support makes a difference!")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.font(17, 700)
            color: Theme.textTheme.bodyMedium.color
        }
        Text {
            width: parent.width
            text: qsTr("We hope you like our app, please rate it in the store with five stars and an encouraging comment! Your support helps us continue to develop and improve the app and provide you with more useful features.")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.font(13, 400)
            color: Theme.colors.mutedText
        }
        Row {
            width: parent.width
            spacing: 10
            CustomButton {
                objectName: "rateNowButton"
                width: (parent.width - 10) / 2
                text: qsTr("Rate App Now")
                onTap: dialogState.rateApp()
            }
            CustomButton {
                objectName: "remindLaterButton"
                width: (parent.width - 10) / 2
                fillColor: Theme.hintColor
                text: qsTr("Remind Me Later")
                onTap: root.close()
            }
        }
    }
}
