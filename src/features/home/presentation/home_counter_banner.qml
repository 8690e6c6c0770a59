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

    // Once, when the card first shows (after the switch from the start banner has settled).
    Component.onCompleted: Qt.callLater(() => { if (root.counter) root.counter.initCounterData() })

    Column {
        objectName: "homeCounterValue"
        anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
        spacing: 4
        Text {
            text: L.t("Days", "يوم")
            textFormat: Text.PlainText
            font: Theme.font(14, 600)
            color: Theme.primaryColor
        }
        Text {
            objectName: "homeCounterDays"
            text: root.counter ? root.counter.days + "/" + root.counter.ringMax : ""
            textFormat: Text.PlainText
            font: Theme.font(30, 800)
            color: Theme.textTheme.bodyMedium.color
        }
    }

    Image {
        objectName: "homeShield"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
        width: 70
        height: 70
        source: root.counterState && root.counterState.lastMedal.image ? root.counterState.lastMedal.image : ""
        fillMode: Image.PreserveAspectFit
    }

    Image {
        objectName: "homeCounterShape"
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        width: 110
        height: 110
        source: root.counterState ? root.counterState.counterImage : ""
        fillMode: Image.Stretch
    }

    TapHandler { onTapped: root.tapped() }
}
