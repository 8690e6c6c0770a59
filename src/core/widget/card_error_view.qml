import QtQuick
import Tamsel

// A card whose load failed, in the card's place: the failure's message and a "Retry" button
// that loads that card again (the page around it stays as it is).
Rectangle {
    id: root
    property string message
    signal retry()

    objectName: "cardErrorView"
    implicitWidth: 320
    implicitHeight: column.implicitHeight + 28
    radius: 14
    color: Theme.colors.cardBackground
    border.color: Theme.dividerColor

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 28
        spacing: 10
        Text {
            objectName: "cardErrorMessage"
            width: parent.width
            text: WidgetKit.errorMessage(root.message, WidgetKit.isEnglish)
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.textTheme.bodySmall.font
            color: Theme.textTheme.bodySmall.color
        }
        CustomButton {
            objectName: "cardRetryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 160)
            height: 38
            text: qsTr("Retry")
            onTap: root.retry()
        }
    }
}
