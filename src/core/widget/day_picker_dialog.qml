import QtQuick
import QtQuick.Controls
import Tamsel

// The date wheel: a pop-up at the bottom of the window, 300 design units high, holding the
// wheels (day, month, year). The day is kept to its month and to the allowed range by FormKit.
// However it closes (a tap outside, Escape), it answers the day the wheels show with `picked`.
// `withButtons` makes it the platform's date picker of the counter's start instead: a bar with
// "Cancel" and "OK" above the wheels, `picked` only for "OK".
Popup {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Select date") }
    property var earliest: undefined
    property bool withButtons: false
    readonly property int firstYear: FormKit.firstYear(earliest === undefined ? new Date(NaN) : earliest)
    readonly property real rowHeight: 40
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

    parent: Overlay.overlay
    modal: true
    // Takes the keyboard, so that Esc closes it as the close policy says.
    focus: true
    padding: 0
    x: 0
    width: parent ? parent.width : 360
    height: ScreenUtil.h(WidgetKit.datePickerHeight())
    y: parent ? parent.height - height : 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle { objectName: "datePickerBackground"; color: Colours.pickerBackground }
    onClosed: if (!root.withButtons) root.picked(root.chosen())

    contentItem: Column {
        Rectangle {
            id: bar
            visible: root.withButtons
            width: parent.width
            height: visible ? 48 : 0
            color: Colours.pickerBar
            PickerTextButton {
                objectName: "dateCancelButton"
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Cancel")
                color: Colours.pickerCancel
                onTap: root.close()
            }
            PickerTextButton {
                objectName: "dateOkButton"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("OK")
                color: Theme.primaryColor
                onTap: {
                    const day = root.chosen()
                    root.close()
                    root.picked(day)
                }
            }
        }
        Item {
            width: parent.width
            height: parent.height - bar.height
            // The chosen row, behind the wheels' middle line.
            Rectangle {
                objectName: "dateSelectionBand"
                anchors.centerIn: parent
                width: parent.width - 32
                height: root.rowHeight
                radius: 8
                color: Theme.primaryColor
            }
            Row {
                // Day, month, year in this order in both directions.
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                anchors.centerIn: parent
                spacing: 12
                Tumbler {
                    id: days
                    objectName: "dayTumbler"
                    // A wheel is read as one spin box: its name and the value it shows.
                    Accessible.name: qsTr("Day")
                    model: FormKit.daysInMonth(years.currentIndex + root.firstYear, months.currentIndex + 1)
                    visibleItemCount: 5
                    width: 64
                    height: 5 * root.rowHeight
                    delegate: wheelText
                }
                Tumbler {
                    id: months
                    objectName: "monthTumbler"
                    Accessible.name: qsTr("Month")
                    model: 12
                    visibleItemCount: 5
                    width: 64
                    height: 5 * root.rowHeight
                    delegate: wheelText
                }
                Tumbler {
                    id: years
                    objectName: "yearTumbler"
                    Accessible.name: qsTr("Year")
                    model: FormKit.lastYear() - root.firstYear + 1
                    visibleItemCount: 5
                    width: 88
                    height: 5 * root.rowHeight
                    delegate: wheelText
                }
            }
        }
    }

    // A wheel's line: the day or month number (from 1), or the year; white on the chosen row.
    Component {
        id: wheelText
        Text {
            required property int index
            readonly property bool current: Tumbler.tumbler !== null && index === Tumbler.tumbler.currentIndex
            text: Tumbler.tumbler && Tumbler.tumbler.objectName === "yearTumbler" ? index + root.firstYear : index + 1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: Theme.font(16, current ? 700 : 300)
            color: current ? Colours.onAccent : Colours.pickerText
            opacity: 1.0 - Math.abs(Tumbler.displacement) / 3
        }
    }
}
