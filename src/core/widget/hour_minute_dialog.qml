import QtQuick
import QtQuick.Controls
import Tamsel

// Picks a time of day on two wheels under "Select time", on the time picker's light tint
// (black texts) or, in the dark mode, with the primary colour behind the chosen hour and
// minute (white texts); "Cancel" and "OK" at the end. `picked` only for "OK".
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
    background: Rectangle { objectName: "timePickerBackground"; color: Colours.timePickerBackground; radius: 16 }

    contentItem: Column {
        spacing: 16
        Text {
            width: parent.width
            text: qsTr("Select time")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(16, 700)
            color: Colours.pickerText
        }
        Item {
            width: parent.width
            height: 140
            // The chosen fields' band behind the wheels (the primary colour in the dark mode).
            Rectangle {
                objectName: "timeSelectionBand"
                anchors.centerIn: parent
                width: 64 * 2 + 12
                height: 46
                radius: 8
                color: Colours.timePickerSelection
            }
            Row {
                // Hours before minutes in both directions.
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                anchors.centerIn: parent
                spacing: 12
                Tumbler { id: hours; objectName: "hourTumbler"; model: 24; visibleItemCount: 3; width: 64; height: 140; delegate: digit
                    Accessible.name: qsTr("Hour") }
                Tumbler { id: minutes; objectName: "minuteTumbler"; model: 60; visibleItemCount: 3; width: 64; height: 140; delegate: digit
                    Accessible.name: qsTr("Minute") }
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 4
            PickerTextButton {
                objectName: "timeCancelButton"
                text: qsTr("Cancel")
                color: Colours.pickerCancel
                onTap: root.close()
            }
            PickerTextButton {
                objectName: "timeOkButton"
                text: qsTr("OK")
                color: Theme.primaryColor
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
            readonly property bool current: Tumbler.tumbler !== null && index === Tumbler.tumbler.currentIndex
            text: (index < 10 ? "0" : "") + index
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: Theme.font(24, current ? 700 : 300)
            color: Colours.pickerText
            opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
        }
    }
}
