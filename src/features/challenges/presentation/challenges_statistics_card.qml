import QtQuick
import Tamsel

// "Statistics": the member's rank and cups, and the way to the champions.
Rectangle {
    id: root
    property string ranking
    property int cups: 0
    signal championsClicked()

    implicitHeight: column.implicitHeight + 28
    radius: 14
    color: Theme.cardColor
    border.color: Theme.dividerColor

    Column {
        id: column
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 12
        Item {
            width: parent.width
            height: 32
            Text {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Statistics")
                textFormat: Text.PlainText
                font: Theme.font(16, 700)
                color: Theme.textTheme.bodyMedium.color
            }
            Rectangle {
                objectName: "championsButton"
                anchors.right: parent.right
                width: 32; height: 32; radius: 16
                color: Qt.alpha(Theme.primaryColor, 0.15)
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Champions list")
                Image {
                    anchors.centerIn: parent
                    width: 18; height: 18
                    source: "qrc:/assets/icons/prize.svg"
                    sourceSize: Qt.size(36, 36)
                }
                Accessible.onPressAction: root.championsClicked()
                MouseArea { anchors.fill: parent; onClicked: root.championsClicked() }
            }
        }
        Row {
            width: parent.width
            spacing: 10
            CustomRankCard {
                width: (parent.width - 10) / 2
                title: qsTr("Your Rank")
                value: root.ranking === "" ? "-" : root.ranking
                icon: "qrc:/assets/images/cup.png"
                valueName: "rankValue"
            }
            CustomRankCard {
                width: (parent.width - 10) / 2
                title: qsTr("Your Cups")
                value: String(root.cups)
                icon: "qrc:/assets/images/cup.png"
                valueName: "cupsValue"
            }
        }
    }
}
