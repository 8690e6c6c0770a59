import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest

// The kit's feedback and pickers: the banner at the top, the snack bar, the shared bottom
// sheet, the date wheel and the time picker.
Item {
    id: page
    width: 360
    height: 690

    Component { id: bannerComponent; TopFlushBar {} }
    Component { id: snackComponent; SnackBar {} }
    Component {
        id: sheetComponent
        AppBottomSheet {
            property real wanted: 100
            contentItem: Item { implicitHeight: wanted }
        }
    }
    Component { id: dateFieldComponent; CustomDateField { width: 200; dateText: "2024-03-05" } }
    Component { id: timeFieldComponent; CustomTimeField { width: 200; hour: 7; minute: 30 } }

    SignalSpy { id: spy }

    TestCase {
        name: "KitFeedback"
        when: windowShown

        function init() { TestBackend.setLanguage("en"); Theme.darkMode = false; Theme.primaryColorIndex = 0 }
        function cleanupTestCase() { TestBackend.setLanguage("ar") }

        function topOf(popup) { return popup.background.mapToItem(null, 0, 0).y }
        function bottomOf(popup) { return popup.background.mapToItem(null, 0, popup.background.height).y }

        function test_topFlushBarShowsTextAndIconAtTheTopThenGoes() {
            const banner = createTemporaryObject(bannerComponent, page)
            banner.show("You have got 5 cups", "qrc:/assets/images/cup.png")
            tryCompare(banner, "opened", true)
            const text = findChild(banner.contentItem, "topFlushBarText")
            compare(text.text, "You have got 5 cups")
            verify(text.visible)
            const icon = findChild(banner.contentItem, "topFlushBarIcon")
            compare(icon.source, "qrc:/assets/images/cup.png")
            tryCompare(icon, "status", Image.Ready)
            verify(topOf(banner) < 40, "at the top of the window, not the bottom")
            compare(findChild(banner.background, "topFlushBarCard").radius, 8)
            // It goes by itself, and leaves the page under it usable.
            verify(!banner.modal)
            tryCompare(banner, "visible", false, WidgetKit.topFlushBarMs() + 2000)
        }

        function test_snackBarSwipe_data() {
            return [
                { tag: "a swipe down dismisses", dy: 60, stays: false },
                { tag: "a nudge down keeps it", dy: 6, stays: true },
                { tag: "a swipe up keeps it", dy: -60, stays: true },
            ]
        }
        function test_snackBarSwipe(data) {
            const snack = createTemporaryObject(snackComponent, page)
            snack.show("Text Copied!")
            tryCompare(snack, "opened", true)
            compare(snack.background.radius, 10)
            compare(findChild(snack.contentItem, "snackBarText").text, "Text Copied!")
            verify(Math.abs(bottomOf(snack) - (page.Window.window.height - 16)) < 1, "floats at the bottom")
            const area = findChild(snack.contentItem, "snackBarSwipe")
            mouseDrag(area, area.width / 2, area.height / 2, 0, data.dy, Qt.LeftButton, Qt.NoModifier, 20)
            if (data.stays) {
                wait(50)
                verify(snack.opened, "still shown")
                compare(snack.dragOffset, 0)
            } else {
                tryCompare(snack, "visible", false, 1000)
            }
        }

        function test_snackBarGoesAfterTwoSeconds() {
            const snack = createTemporaryObject(snackComponent, page)
            snack.show("Text Copied!")
            tryCompare(snack, "opened", true)
            wait(WidgetKit.snackBarMs() - 600)
            verify(snack.visible, "shown for two seconds")
            tryCompare(snack, "visible", false, 2000)
        }

        function test_bottomSheetIsRoundedEightAtTheTopAndFitsItsContent() {
            const sheet = createTemporaryObject(sheetComponent, page)
            sheet.open()
            tryCompare(sheet, "opened", true)
            compare(findChild(sheet.background, "sheetBox").radius, 8)
            compare(sheet.height, 100)
            verify(Math.abs(bottomOf(sheet) - page.Window.window.height) < 1, "lies on the window's bottom")
            // A long content stops at 9/16 of the window, or the whole window when it scrolls.
            const window = page.Window.window.height
            sheet.wanted = 2000
            compare(sheet.height, window * 9 / 16)
            sheet.isScrollable = true
            compare(sheet.height, window)
        }

        // The wheel has no buttons: however it closes, it answers the day the wheels show.
        function test_dateWheelOpensAtTheBottomAndAnswersTheShownDayWhenItCloses() {
            const field = createTemporaryObject(dateFieldComponent, page)
            spy.clear(); spy.signalName = ""; spy.target = field; spy.signalName = "picked"
            mouseClick(findChild(field, "dateFieldArea"))
            const picker = findChild(field, "dayPicker")
            tryCompare(picker, "opened", true)
            compare(picker.height, ScreenUtil.h(300))
            compare(picker.width, page.Window.window.width)
            verify(Math.abs(bottomOf(picker) - page.Window.window.height) < 1, "a pop-up at the bottom")
            compare(picker.background.color, Qt.color("#FFFFFF"))
            verify(!findChild(picker.contentItem, "dateCancelButton").visible
                   && !findChild(picker.contentItem, "dateOkButton").visible, "no bar, no buttons")
            const days = findChild(picker.contentItem, "dayTumbler")
            const months = findChild(picker.contentItem, "monthTumbler")
            compare(days.currentIndex, 4)
            compare(months.currentIndex, 2)
            days.currentIndex = 9
            compare(spy.count, 0, "nothing is answered while the wheel turns")
            keyClick(Qt.Key_Escape)
            tryCompare(picker, "visible", false)
            compare(spy.count, 1)
            let day = spy.signalArguments[0][0]
            compare([day.getFullYear(), day.getMonth(), day.getDate()], [2024, 2, 10])
            // Closed by a tap outside without a turn: the day it opened on.
            mouseClick(findChild(field, "dateFieldArea"))
            tryCompare(picker, "opened", true)
            mouseClick(page, 5, 5)
            tryCompare(picker, "visible", false)
            compare(spy.count, 2)
            day = spy.signalArguments[1][0]
            compare([day.getFullYear(), day.getMonth(), day.getDate()], [2024, 2, 5])
        }

        function test_timePickerWearsThePickerStyles() {
            const field = createTemporaryObject(timeFieldComponent, page)
            spy.clear(); spy.signalName = ""; spy.target = field; spy.signalName = "picked"
            mouseClick(findChild(field, "timeFieldArea"))
            const picker = findChild(field, "timePicker")
            tryCompare(picker, "opened", true)
            compare(picker.background.color, Qt.color("#E7F9FA"))
            const cancel = findChild(picker.contentItem, "timeCancelButton")
            compare(cancel.color, Qt.color("#F44336"))
            findChild(picker.contentItem, "hourTumbler").currentIndex = 9
            mouseClick(cancel)
            tryCompare(picker, "visible", false)
            compare(spy.count, 0)
            compare([field.hour, field.minute], [7, 30])
        }
    }
}
