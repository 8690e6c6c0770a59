import QtQuick
import Tamsel

// Picks the time of a daily reminder: the kit's time picker, which keeps the reminder it was
// opened for. `reminderTimePicked` only for "OK"; "Cancel" or closing it answers nothing.
HourMinuteDialog {
    id: root
    property int reminder: 0
    signal reminderTimePicked(int reminder, int hour, int minute)

    function showFor(forReminder, hour, minute) {
        reminder = forReminder
        show(hour, minute)
    }

    onPicked: (hour, minute) => root.reminderTimePicked(root.reminder, hour, minute)
}
