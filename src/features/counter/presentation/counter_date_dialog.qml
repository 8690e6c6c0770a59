import QtQuick
import QtQuick.Controls
import Tamsel

// Picks the counter's start: the date picker (no earlier than the holder's earliest day, no
// later than today), then the time picker. Each opens on what the holder last picked and
// tells the holder how it closed; `picked` when the time picker closes with a time (the
// holder refuses a moment that is not past).
Item {
    id: root
    property CounterCubit counter
    readonly property alias datePicker: datePicker
    readonly property alias timePicker: timePicker
    signal picked(int year, int month, int day, int hour, int minute)

    property date day: new Date()
    property bool dayChosen: false
    property bool timeChosen: false

    anchors.fill: parent

    function show() {
        const start = root.counter && !isNaN(root.counter.pickedDate.getTime()) ? root.counter.pickedDate : new Date()
        dayChosen = false
        datePicker.show(start)
    }

    DayPickerDialog {
        id: datePicker
        objectName: "counterDatePicker"
        // The platform's date picker: "OK" gives the day, any other close none.
        withButtons: true
        earliest: root.counter ? root.counter.earliestStartDate : undefined
        onPicked: (day) => {
            root.dayChosen = true
            root.day = day
            if (!root.counter)
                return
            root.counter.selectDate(day.getFullYear(), day.getMonth() + 1, day.getDate())
            root.timeChosen = false
            timePicker.show(root.counter.pickedHour, root.counter.pickedMinute)
        }
        // Closed without a day (Cancel, Escape, a tap outside): the picked day is today again.
        onClosed: Qt.callLater(() => {
            if (!root.dayChosen && root.counter)
                root.counter.cancelDate()
        })
    }

    HourMinuteDialog {
        id: timePicker
        objectName: "counterTimePicker"
        onPicked: (hour, minute) => {
            root.timeChosen = true
            root.picked(root.day.getFullYear(), root.day.getMonth() + 1, root.day.getDate(), hour, minute)
        }
        onClosed: Qt.callLater(() => {
            if (!root.timeChosen && root.counter)
                root.counter.cancelTime()
        })
    }
}
