import QtQuick
import QtQuick.Controls
import Tamsel

// "/challenge-absence": cups were deducted for days away from the challenges.
Page {
    id: page
    title: qsTr("Challenges")
    Accessible.name: title

    property var route
    property string absenceTitle
    property string message
    property string cups

    background: Rectangle { color: Theme.scaffoldBackground }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: 90
        contentHeight: Math.max(height, column.implicitHeight + 60)
        clip: true
        Column {
            id: column
            x: 24
            y: 60
            width: parent.width - 48
            spacing: 16
            AppLottie {
                objectName: "losingCup"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 160; height: 160
                loops: Animation.Infinite
                source: "qrc:/assets/lottie/losing_cup.json"
            }
            // "has deducted" in light red, then the cups as the message gives them.
            Row {
                objectName: "absenceCups"
                readonly property string text: deducted.text + cupsText.text
                anchors.horizontalCenter: parent.horizontalCenter
                Text {
                    id: deducted
                    text: qsTr("has deducted")
                    textFormat: Text.PlainText
                    font: Theme.font(20, 800)
                    color: Colours.absenceText
                }
                Text {
                    id: cupsText
                    text: qsTr(" %1 Cup").arg(page.cups)
                    textFormat: Text.PlainText
                    font: Theme.font(20, 800)
                    color: Theme.textTheme.bodyMedium.color
                }
            }
            Text {
                objectName: "absenceTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                lineHeight: 2
                text: page.absenceTitle
                textFormat: Text.PlainText
                font: Theme.font(16, 700)
                color: Theme.textTheme.bodyMedium.color
            }
            Text {
                objectName: "absenceMessage"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: page.message
                textFormat: Text.PlainText
                font: Theme.font(14, 400)
                color: Theme.textTheme.bodyMedium.color
            }
        }
    }

    CustomButton {
        objectName: "absenceOk"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: 220
        height: 50
        text: qsTr("Ok")
        onTap: Router.popRoute()
    }
}
