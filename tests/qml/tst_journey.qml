import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest

// The journey map and a day's reading pages, opened through their routes.
Item {
    id: root
    width: 360
    height: 690

    TestCase {
        id: tc
        name: "Journey"
        when: windowShown

        property var page: null

        function open(path, extra) {
            Router.goTo(path, extra)
            const entry = Router.top
            compare(entry.path, path)
            const component = Qt.createComponent(entry.view)
            verify(component.status === Component.Ready, component.errorString())
            page = createTemporaryObject(component, root,
                                         Object.assign({ route: entry, width: root.width, height: root.height }, entry.properties))
            verify(page !== null)
            return page
        }
        function daysAgo(days) {
            const d = new Date(Date.now() - days * 24 * 3600 * 1000)
            const two = n => (n < 10 ? "0" : "") + n
            return d.getFullYear() + "-" + two(d.getMonth() + 1) + "-" + two(d.getDate()) + "T10:00:00.000"
        }
        function textOf(item) {
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i) {
                if (kids[i] instanceof Text && kids[i].visible)
                    return kids[i].text
                const inner = textOf(kids[i])
                if (inner !== "")
                    return inner
            }
            return ""
        }

        function init() {
            TestBackend.reset()
            TestBackend.reply("POST", "/api/v2/journey-start", 200, { success: true, message: "ok", data: null })
            TestBackend.setLanguage("en")
            WidgetKit.language = "en"
        }
        function cleanup() {
            page = null
            ViewTestSession.setPreference("journey_start_date", "")
            Router.goTo("/")
        }

        function test_map_opens_days_by_date_and_explains_locked_days() {
            ViewTestSession.setPreference("journey_start_date", daysAgo(2))
            open("/journey-map", 0)
            tryVerify(() => findChild(page, "journeyDay3") !== null)
            compare(TestBackend.requestCount("POST", "/api/v2/journey-start"), 0, "a stored start is not reported again")
            compare(textOf(findChild(page, "journeyDay3")), "3")
            compare(textOf(findChild(page, "journeyDay4")), "", "day 4 shows its lock")

            mouseClick(findChild(page, "journeyDay4"))
            const dialog = page.lockDialog
            tryVerify(() => dialog.opened)
            verify(findChild(dialog.contentItem, "dialogTitle").text === "Be Ready")
            compare(findChild(dialog.contentItem, "dialogMessage").text, "New Journey Opened every day")
            mouseClick(findChild(dialog.contentItem, "okButton"))
            tryVerify(() => !dialog.visible)

            mouseClick(findChild(page, "journeyDay3"))
            compare(Router.top.path, "/journey-day")
            compare(Router.top.properties.dayIndex, 2)
        }

        function test_first_opening_reports_the_start_once() {
            open("/journey-map", 0)
            tryVerify(() => TestBackend.requestCount("POST", "/api/v2/journey-start") === 1)
            wait(50)
            compare(TestBackend.requestCount("POST", "/api/v2/journey-start"), 1)
        }

        function test_day_shows_its_heading_titles_and_pages() {
            open("/journey-day", 89)
            const heading = findChild(page, "dayHeading")
            compare(heading.text, "Day 90")
            compare(findChild(page, "pageTitle").text, "Recovery under scrutiny")
            const pager = findChild(page, "dayPager")
            compare(pager.count, 5)
            verify(findChild(page, "pageText").text.length > 100)
            pager.currentIndex = 3
            tryCompare(page.cubit, "pageIndex", 3)
        }
    }
}
