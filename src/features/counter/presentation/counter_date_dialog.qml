import QtQuick
import QtQuick.Controls
import Tamsel

// Picks the counter's start: a day (no later than today, no earlier than `earliest`) and
// a time of day. The day wheel offers the days of the chosen month only (the counter holder
// says how many). `picked` only for "OK"; the holder refuses a day or moment that is not past.
Dialog {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Select the start date and time") }
    property CounterCubit counter
    readonly property date earliest: counter ? counter.earliestStartDate : new Date()
    property date latest: new Date()
    readonly property int year: earliest.getFullYear() + years.currentIndex
    signal picked(int year, int month, int day, int hour, int minute)

    function show() {
        const now = new Date()
        years.model = latest.getFullYear() - earliest.getFullYear() + 1
        years.currentIndex = years.model - 1
        months.currentIndex = now.getMonth()
        days.currentIndex = now.getDate() - 1
        hours.currentIndex = now.getHours()
        minutes.currentIndex = now.getMinutes()
        open()
    }

    modal: true
    padding: 20
    x: 20
    width: parent ? parent.width - 40 : 320
    y: parent ? (parent.height - height) / 2 : 80
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    component Digit: Text {
        required property int index
        required property var modelData
        property int offset: 0
        text: (index + offset) < 10 ? "0" + (index + offset) : (index + offset)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: Theme.font(18, 600)
        color: Tumbler.tumbler && index === Tumbler.tumbler.currentIndex ? Theme.primaryColor : Colours.dialogCaption
        opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
    }

    contentItem: Column {
        spacing: 12
        Text {
            width: parent.width
            text: qsTr("Select the start date and time")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(16, 700)
            color: Theme.textTheme.bodyMedium.color
        }
        Row {
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Tumbler { id: days; objectName: "dayTumbler"; width: 44; height: 130; visibleItemCount: 3
                // A wheel is read as one spin box: its name and the value it shows.
                Accessible.name: qsTr("Day")
                model: root.counter ? root.counter.daysInMonth(root.year, months.currentIndex + 1) : 31
                delegate: Digit { offset: 1 } }
            Tumbler { id: months; objectName: "monthTumbler"; model: 12; width: 44; height: 130; visibleItemCount: 3
                Accessible.name: qsTr("Month")
                delegate: Digit { offset: 1 } }
            Tumbler { id: years; objectName: "yearTumbler"; model: 1; width: 64; height: 130; visibleItemCount: 3
                Accessible.name: qsTr("Year")
                delegate: Digit { offset: root.earliest.getFullYear() } }
            Item { width: 12; height: 1 }
            Tumbler { id: hours; objectName: "hourTumbler"; model: 24; width: 44; height: 130; visibleItemCount: 3
                Accessible.name: qsTr("Hour")
                delegate: Digit {} }
            Tumbler { id: minutes; objectName: "minuteTumbler"; model: 60; width: 44; height: 130; visibleItemCount: 3
                Accessible.name: qsTr("Minute")
                delegate: Digit {} }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            CustomButton {
                width: 110
                text: qsTr("OK")
                onTap: {
                    root.close()
                    root.picked(root.year, months.currentIndex + 1, days.currentIndex + 1,
                                hours.currentIndex, minutes.currentIndex)
                }
            }
            CustomButton {
                width: 110
                fillColor: Colours.cancelButton
                text: qsTr("Cancel")
                onTap: root.close()
            }
        }
    }
}
