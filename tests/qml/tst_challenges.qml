import QtQuick
import QtTest
import Tamsel
import TamselTest

Item {
    id: page
    width: 360
    height: 690

    Component {
        id: rowComponent
        CountdownRow {
            width: 300
            countdown: MinuteCountdown {}
        }
    }
    Component { id: numberComponent; TimeNumberWidget {} }

    SignalSpy { id: endSpy; signalName: "ended" }

    TestCase {
        name: "Countdown"
        when: windowShown

        function setLanguage(code) {
            TestBackend.setLanguage(code)
            WidgetKit.language = code
        }
        function cleanup() { setLanguage("ar") }

        function test_numberBoxShowsValueAndLabelAsGiven() {
            const box = createTemporaryObject(numberComponent, page, { value: "12", label: "<b>Days</b>" })
            compare(findChild(box, "timeNumberValue").text, "12")
            compare(findChild(box, "timeNumberLabel").text, "<b>Days</b>")
            compare(findChild(box, "timeNumberLabel").textFormat, Text.PlainText)
        }

        function test_rowShowsDaysHoursMinutesInTheTextDirection_data() {
            return [
                { tag: "English", language: "en", labels: ["Days", "Hours", "Minutes"], daysFirst: true },
                { tag: "Arabic", language: "ar", labels: ["يوم", "ساعة", "دقيقة"], daysFirst: false },
            ]
        }
        function test_rowShowsDaysHoursMinutesInTheTextDirection(data) {
            setLanguage(data.language)
            const row = createTemporaryObject(rowComponent, page)
            // 1 day, 2 hours, 30 minutes and a half away
            row.countdown.start(new Date(Date.now() + ((26 * 60 + 30) * 60 + 30) * 1000))
            const days = findChild(row, "countdownDays")
            const hours = findChild(row, "countdownHours")
            const minutes = findChild(row, "countdownMinutes")
            compare(days.value, "1")
            compare(hours.value, "2")
            compare(minutes.value, "30")
            compare([days.label, hours.label, minutes.label], data.labels)
            const dx = days.mapToItem(row, 0, 0).x
            const mx = minutes.mapToItem(row, 0, 0).x
            verify(data.daysFirst ? dx < mx : dx > mx)
        }

        function test_passedEndShowsZeroesAndEndsOnce() {
            const row = createTemporaryObject(rowComponent, page)
            endSpy.clear()
            endSpy.target = row
            row.countdown.tickInterval = 10
            row.countdown.start(new Date(Date.now() - 3 * 3600 * 1000))
            compare(findChild(row, "countdownHours").value, "0", "never a negative digit")
            endSpy.wait(2000)
            wait(50)
            compare(endSpy.count, 1)
            verify(!row.countdown.running)
        }
    }
}
