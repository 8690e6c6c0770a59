import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest

// The notification settings page and the account verification page with its recording
// sheet, loaded through their routes with the test doubles and a fake back end.
Item {
    id: root
    width: 360
    height: 690
    LayoutMirroring.enabled: Localization.rightToLeft
    LayoutMirroring.childrenInherit: true

    TestCase {
        id: tc
        name: "SettingsPages"
        when: windowShown

        property var page: null

        function open(path) {
            Router.goTo(path)
            const entry = Router.top
            compare(entry.path, path)
            const component = Qt.createComponent(entry.view)
            verify(component.status === Component.Ready, component.errorString())
            page = createTemporaryObject(component, root, { route: entry, width: root.width, height: root.height })
            verify(page !== null)
            return page
        }
        function named(parent, name) {
            const found = findChild(parent, name)
            verify(found !== null, name + " not found")
            return found
        }
        function setLanguage(code) {
            TestBackend.setLanguage(code)
            WidgetKit.language = code
        }

        function init() {
            TestBackend.reset()
            ViewTestSession.reset()
            setLanguage("ar")
        }
        function cleanup() {
            page = null
            Router.goTo("/")
        }

        function test_threeSwitchCardsInOrder_data() {
            return [
                { tag: "ar", lang: "ar", titles: ["الرسائل التحفيزية", "التحديات", "القبائل"],
                  subtitles: ["رسائل تحفيزية يومية", "لتذكيرك بإتمام التحديات", "إشعارات لرسائل القبيلة"] },
                { tag: "en", lang: "en", titles: ["Motivational Messages", "Challenges", "Tribes"],
                  subtitles: ["Daily Motivational Messages", "Reminder to complete challenges", "Tribes messages notifications"] }
            ]
        }
        function test_threeSwitchCardsInOrder(data) {
            setLanguage(data.lang)
            open("/notifications-settings")
            const cards = ["motivationalCard", "challengesCard", "tribesCard"].map(n => named(page, n))
            tryVerify(function() { return cards[0].visible && cards[0].height > 0 })
            for (let i = 0; i < 3; ++i) {
                compare(named(cards[i], "cardTitle").text, data.titles[i])
                compare(named(cards[i], "cardSubtitle").text, data.subtitles[i])
                compare(named(cards[i], "cardSwitch").checked, false)
                if (i > 0)
                    verify(cards[i].y > cards[i - 1].y, "cards in order")
            }
        }

        // Regression: the test leaned on a member left signed in by the files before it, and
        // failed when run alone (with no profile, the reminder has no one to be kept for).
        function test_turningAReminderOnAsksForATime() {
            verify(ViewTestSession.signIn({ id: 1401, first_name: "Sara", user_name: "sara_n", daily_motivation_on: false }))
            TestBackend.reply("POST", "/api/v2/user/settings/motivational_message", 200, { success: true, message: "ok" })
            open("/notifications-settings")
            const card = named(page, "motivationalCard")
            const toggle = named(card, "cardSwitch")
            tryVerify(function() { return toggle.visible && toggle.width > 0 })
            waitForRendering(page)

            // Cancelled: nothing is sent and the switch stays off.
            mouseClick(toggle)
            const picker = named(page, "timePicker")
            tryVerify(function() { return picker.opened })
            mouseClick(named(picker.contentItem, "timeCancelButton"))
            tryVerify(function() { return !picker.visible })
            compare(TestBackend.requestCount("POST", "/api/v2/user/settings/motivational_message"), 0)
            compare(toggle.checked, false)

            // A chosen time is sent; the subtitle shows it.
            mouseClick(toggle)
            tryVerify(function() { return picker.opened })
            named(picker.contentItem, "hourTumbler").currentIndex = 8
            named(picker.contentItem, "minuteTumbler").currentIndex = 45
            mouseClick(named(picker.contentItem, "timeOkButton"))
            tryCompare(toggle, "checked", true)
            const loading = named(page, "loadingDialog")
            tryVerify(function() { return !loading.visible })
            compare(TestBackend.requestCount("POST", "/api/v2/user/settings/motivational_message"), 1)
            compare(named(card, "cardSubtitle").text, "سيتم إرسال الإشعار يومياً عند الساعة 08:45")

            // Off again: sent at once.
            mouseClick(toggle)
            tryCompare(toggle, "checked", false)
            compare(TestBackend.requestCount("POST", "/api/v2/user/settings/motivational_message"), 2)
        }

        function test_aRefusedTribeChangeLeavesTheSwitch() {
            TestBackend.reply("GET", "/api/v2/update-tribe-notifications-settings", 200, { success: false, message: "No" })
            open("/notifications-settings")
            const toggle = named(named(page, "tribesCard"), "cardSwitch")
            tryVerify(function() { return toggle.visible && toggle.width > 0 })
            waitForRendering(page)
            mouseClick(toggle)
            tryVerify(function() { return TestBackend.requestCount("GET", "/api/v2/update-tribe-notifications-settings") === 1 })
            const loading = named(page, "loadingDialog")
            tryVerify(function() { return !loading.visible })
            compare(toggle.checked, false)
        }

        function test_verificationPageAndRecordingSheet_data() {
            return [
                { tag: "ar", lang: "ar", title: "مزايا التوثيق", next: "التالي" },
                { tag: "en", lang: "en", title: "Verification Advantages", next: "Next" }
            ]
        }
        function test_verificationPageAndRecordingSheet(data) {
            setLanguage(data.lang)
            TestBackend.hang("POST", "/api/v2/verify-female-account")
            open("/female-verification")
            compare(named(page, "pageTitle").text, data.title)
            const cards = named(page, "verificationCards")
            compare(cards.children.length, 3)
            const next = named(page, "nextButton")
            compare(next.text, data.next)
            waitForRendering(page)

            mouseClick(next)
            const sheet = named(page, "recordingSheet")
            tryVerify(function() { return sheet.opened })
            const start = named(sheet.contentItem, "recordStart")
            const live = named(sheet.contentItem, "recordLive")
            const finished = named(sheet.contentItem, "recordFinished")
            verify(start.visible && !live.visible && !finished.visible, "first state")

            mouseClick(named(start, "micButton"))
            tryVerify(function() { return live.visible && !start.visible })
            mouseClick(named(live, "pauseButton"))
            tryVerify(function() { return page.cubit.isPaused })
            mouseClick(named(live, "finishButton"))
            tryVerify(function() { return finished.visible && !live.visible })
            tryVerify(function() { return findChild(finished, "recordPlayer") !== null })
            compare(findChild(finished, "audioTimes").text, "00:00 / 01:05")

            const send = named(finished, "sendButton")
            mouseClick(send)
            tryCompare(send, "isLoading", true)
        }
    }
}
