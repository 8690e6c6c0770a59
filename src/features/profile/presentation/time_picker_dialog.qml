import QtQuick
import QtQuick.Controls
import Tamsel

// Picks a time of day (hours and minutes). `picked` only for "OK"; "Cancel" or closing
// the dialog answers nothing.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Select time") }
    property int reminder: 0
    signal picked(int reminder, int hour, int minute)

    function show(forReminder, hour, minute) {
        reminder = forReminder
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
        Text {
            width: parent.width
            text: qsTr("Select time")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(16, 700)
            color: Theme.textTheme.titleLarge.color
        }
        Row {
            // Hours stay before minutes in both directions.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Tumbler {
                id: hours
                objectName: "hourTumbler"
                // A wheel is read as one spin box: its name and the value it shows.
                Accessible.name: qsTr("Hour")
                model: 24
                visibleItemCount: 3
                width: 64
                height: 140
                delegate: timeDigit
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: ":"
                font: Theme.font(28, 700)
                color: Theme.textTheme.titleLarge.color
            }
            Tumbler {
                id: minutes
                objectName: "minuteTumbler"
                Accessible.name: qsTr("Minute")
                model: 60
                visibleItemCount: 3
                width: 64
                height: 140
                delegate: timeDigit
            }
        }
        Row {
            width: parent.width
            spacing: 10
            CustomButton {
                objectName: "timeCancelButton"
                width: (parent.width - 10) / 2
                fillColor: Colours.cancelButton
                text: qsTr("Cancel")
                onTap: root.close()
            }
            CustomButton {
                objectName: "timeOkButton"
                width: (parent.width - 10) / 2
                text: qsTr("OK")
                onTap: {
                    root.close()
                    root.picked(root.reminder, hours.currentIndex, minutes.currentIndex)
                }
            }
        }
    }

    Component {
        id: timeDigit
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
