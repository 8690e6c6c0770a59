import QtQuick
import QtQuick.Controls
import Tamsel

// Picks a time of day on two wheels. `picked` only for "OK".
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Select time") }
    signal picked(int hour, int minute)

    function show(hour, minute) {
        hours.currentIndex = hour
        minutes.currentIndex = minute
        open()
    }

    modal: true
    padding: 20
    x: 30
    width: parent ? parent.width - 60 : 300
    y: parent ? (parent.height - height) / 2 : 100
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    contentItem: Column {
        spacing: 16
        Row {
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Tumbler { id: hours; objectName: "hourWheel"; model: 24; visibleItemCount: 3; width: 64; height: 140; delegate: digit
                Accessible.name: qsTr("Hour") }
            Tumbler { id: minutes; objectName: "minuteWheel"; model: 60; visibleItemCount: 3; width: 64; height: 140; delegate: digit
                Accessible.name: qsTr("Minute") }
        }
        Row {
            width: parent.width
            spacing: 10
            CustomButton {
                width: (parent.width - 10) / 2
                fillColor: Colours.cancelButton
                text: qsTr("Cancel")
                onTap: root.close()
            }
            CustomButton {
                objectName: "hourMinuteOk"
                width: (parent.width - 10) / 2
                text: qsTr("OK")
                onTap: {
                    root.close()
                    root.picked(hours.currentIndex, minutes.currentIndex)
                }
            }
        }
    }

    Component {
        id: digit
        Text {
            required property int index
            text: (index < 10 ? "0" : "") + index
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: Theme.font(24, 700)
            color: Tumbler.tumbler && index === Tumbler.tumbler.currentIndex ? Theme.primaryColor : Colours.dialogCaption
            opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
        }
    }
}
