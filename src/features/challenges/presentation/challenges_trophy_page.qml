import QtQuick
import QtQuick.Controls
import Tamsel

// "/challenges-trophy": the cups a won challenge earned (opened from its push message), to
// share as a picture.
Page {
    id: page
    title: qsTr("Challenges")
    Accessible.name: title

    property var route
    property string cups
    property string body
    // The route hands the trophy's title as `title`; the page's own title stays.
    property string trophyTitle: ""

    background: Rectangle { color: Theme.scaffoldBackground }
    // The bar holds the back button and the share icon only.
    header: SidePageAppBar {
        Rectangle {
            objectName: "trophyShare"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 12
            width: 36; height: 36; radius: 18
            color: "transparent"
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Share")
            Image {
                anchors.centerIn: parent
                width: 20; height: 20
                source: "qrc:/assets/icons/share.svg"
                sourceSize: Qt.size(40, 40)
            }
            Accessible.onPressAction: shareDialog.capture(card)
            MouseArea { anchors.fill: parent; onClicked: shareDialog.capture(card) }
        }
    }

    ShareImageDialog { id: shareDialog; imageHeight: 150 }
    readonly property alias shareDialog: shareDialog

    // The column stands in the middle of the page, and scrolls when it is taller.
    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: Math.max(height, card.height)
        clip: true
        Rectangle {
            id: card
            objectName: "trophyCard"
            width: parent.width
            height: column.implicitHeight + 40
            y: Math.max(0, (flick.height - height) / 2)
            color: Theme.scaffoldBackground
            Column {
                id: column
                x: 24
                y: 20
                width: parent.width - 48
                spacing: 14
                AppLottie {
                    objectName: "winningCup"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 160; height: 160
                    loops: Animation.Infinite
                    source: "qrc:/assets/lottie/winning_cup.json"
                }
                Text {
                    objectName: "trophyCups"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("You have got %1 cups").arg(page.cups)
                    textFormat: Text.PlainText
                    font: Theme.font(20, 800)
                    color: Theme.primaryColor
                }
                Text {
                    objectName: "trophyTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    lineHeight: 2
                    text: page.trophyTitle
                    textFormat: Text.PlainText
                    font: Theme.font(16, 700)
                    color: Theme.textTheme.bodyMedium.color
                }
                Text {
                    objectName: "trophyBody"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: page.body
                    textFormat: Text.PlainText
                    font: Theme.font(14, 400)
                    color: Theme.textTheme.bodyMedium.color
                }
                CustomButton {
                    objectName: "trophyOk"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 220
                    height: 50
                    text: qsTr("Ok")
                    onTap: Router.popRoute()
                }
            }
        }
    }
}
