import QtQuick
import QtQuick.Controls
import Tamsel

// Picks a day on three wheels (day, month, year); the day is kept to its month and to the
// allowed range by FormKit. `picked` only for "OK".
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Select date") }
    property var earliest: undefined
    readonly property int firstYear: FormKit.firstYear(earliest === undefined ? new Date(NaN) : earliest)
    signal picked(date day)

    function show(day) {
        years.currentIndex = day.getFullYear() - firstYear
        months.currentIndex = day.getMonth()
        days.currentIndex = day.getDate() - 1
        open()
    }
    function chosen() {
        return FormKit.clampDay(years.currentIndex + firstYear, months.currentIndex + 1, days.currentIndex + 1,
                                earliest === undefined ? new Date(NaN) : earliest)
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
            text: qsTr("Select date")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(16, 700)
            color: Theme.textTheme.titleLarge.color
        }
        Row {
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Tumbler {
                id: days
                objectName: "dayTumbler"
                // A wheel is read as one spin box: its name and the value it shows.
                Accessible.name: qsTr("Day")
                model: FormKit.daysInMonth(years.currentIndex + root.firstYear, months.currentIndex + 1)
                visibleItemCount: 3
                width: 56
                height: 140
                delegate: wheelText
            }
            Tumbler {
                id: months
                objectName: "monthTumbler"
                Accessible.name: qsTr("Month")
                model: 12
                visibleItemCount: 3
                width: 56
                height: 140
                delegate: wheelText
            }
            Tumbler {
                id: years
                objectName: "yearTumbler"
                Accessible.name: qsTr("Year")
                model: FormKit.lastYear() - root.firstYear + 1
                visibleItemCount: 3
                width: 80
                height: 140
                delegate: Text {
                    required property int index
                    text: index + root.firstYear
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font: Theme.font(20, 700)
                    color: Tumbler.tumbler && index === Tumbler.tumbler.currentIndex ? Theme.primaryColor : Colours.dialogCaption
                    opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
                }
            }
        }
        Row {
            width: parent.width
            spacing: 10
            CustomButton {
                objectName: "dateCancelButton"
                width: (parent.width - 10) / 2
                fillColor: Colours.cancelButton
                text: qsTr("Cancel")
                onTap: root.close()
            }
            CustomButton {
                objectName: "dateOkButton"
                width: (parent.width - 10) / 2
                text: qsTr("OK")
                onTap: {
                    const day = root.chosen()
                    root.close()
                    root.picked(day)
                }
            }
        }
    }

    Component {
        id: wheelText
        Text {
            required property int index
            text: index + 1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: Theme.font(20, 700)
            color: Tumbler.tumbler && index === Tumbler.tumbler.currentIndex ? Theme.primaryColor : Colours.dialogCaption
            opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
        }
    }
}
