import QtQuick
import Tamsel

// The running counter's card: days over the next goal, the level's shield and the chosen
// counter shape. A tap opens the counter tab.
Rectangle {
    id: root
    property CounterPageState counterState
    readonly property CounterCubit counter: counterState ? counterState.counter : null
    signal tapped()

    width: parent ? parent.width : 330
    height: 150
    radius: 18
    color: Theme.cardColor
    border.color: Qt.alpha(Theme.primaryColor, 0.3)

    Accessible.role: Accessible.Button
    Accessible.name: counter ? qsTr("Recovery counter: %1 / %2 days").arg(counter.days).arg(counter.ringMax)
                             : qsTr("Recovery counter")
    Accessible.onPressAction: root.tapped()

    // Once, when the card first shows (after the switch from the start banner has settled).
    function initCounter() { if (counter) counter.initCounterData() }
    Component.onCompleted: Qt.callLater(initCounter)

    Row {
        anchors { fill: parent; leftMargin: 16; rightMargin: 12 }
        spacing: 8

        Column {
            objectName: "homeCounterValue"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - shield.width - shape.width - 2 * parent.spacing
            spacing: 4
            Text {
                text: qsTr("Days")
                textFormat: Text.PlainText
                font: Theme.font(14, 600)
                color: Theme.primaryColor
            }
            Text {
                objectName: "homeCounterDays"
                width: parent.width
                text: root.counter ? root.counter.days + "/" + root.counter.ringMax : ""
                textFormat: Text.PlainText
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 14
                font: Theme.font(28, 800)
                color: Theme.textTheme.bodyMedium.color
            }
        }

        Image {
            id: shield
            objectName: "homeShield"
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
            source: root.counterState && root.counterState.lastMedal.image ? root.counterState.lastMedal.image : ""
            fillMode: Image.PreserveAspectFit
        }

        Image {
            id: shape
            objectName: "homeCounterShape"
            anchors.verticalCenter: parent.verticalCenter
            width: 104
            height: 104
            source: root.counterState ? root.counterState.counterImage : ""
            fillMode: Image.Stretch
        }
    }

    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
