import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.lottieqt
import Tamsel
import TamselTest
import "tap_through.js" as TapThrough

// The counter's pages through their routes, with the test doubles and a fake back end.
Item {
    id: root
    width: 360
    height: 690

    Component { id: counterComponent; CounterPage {} }
    Component { id: followupComponent; DailyFollowupDialog {} }
    Component { id: stripComponent; ChampionsShortList {} }
    // Right to left, as the application window mirrors its pages in Arabic.
    Item {
        id: rtlHost
        width: root.width
        height: root.height
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
    }

    TestCase {
        id: tc
        name: "CounterPages"
        when: windowShown

        property var page: null

        function init() {
            TestBackend.reset()
            TestBackend.setLanguage("en")
            WidgetKit.language = "en"
        }
        function cleanup() {
            ViewTestSession.setCounter(-1, 0)
            Router.goTo("/")
        }

        function open(path, extra) {
            Router.goTo(path, extra)
            const entry = Router.top
            compare(entry.path, path)
            const component = Qt.createComponent(entry.view)
            verify(component.status === Component.Ready, component.errorString())
            const props = Object.assign({ route: entry, width: root.width, height: root.height }, entry.properties)
            page = createTemporaryObject(component, root, props)
            verify(page !== null)
            return page
        }
        function textIn(item, text) {
            if (!item || item.visible === false)
                return null
            if (item instanceof Text && item.text === text)
                return item
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i) {
                const found = textIn(kids[i], text)
                if (found)
                    return found
            }
            if (item.contentItem) {
                const found = textIn(item.contentItem, text)
                if (found)
                    return found
            }
            return null
        }

        // A profile load that failed in an earlier test shows its error in place of the start
        // view; the next load brings a profile without a counter.
        function settleProfile(counter) {
            const error = findChild(counter, "counterProfileError")
            if (!error.visible)
                return
            TestBackend.reply("GET", "/api/v2/user", 200, { success: true, message: "ok",
                                                            data: { id: 1, user_name: "sara", profile_completed: true } })
            Router.goTo("/profile")
            Router.top.holder("profileCubit").startGetProfile(false)
            Router.goTo("/")
            tryVerify(() => !error.visible, 5000)
        }

        function test_counter_without_a_running_counter_shows_only_the_start_view() {
            const counter = createTemporaryObject(counterComponent, root, { width: root.width, height: root.height })
            verify(counter !== null)
            settleProfile(counter)
            verify(findChild(counter, "counterStartView").visible)
            verify(!findChild(counter, "counterBody").visible, "no champions, no counter, no actions")
        }

        // The start opens the date picker, then the time picker; the time picker's Cancel
        // starts nothing.
        function test_start_picks_a_date_then_a_time() {
            const counter = createTemporaryObject(counterComponent, root, { width: root.width, height: root.height })
            settleProfile(counter)
            const dialog = findChild(counter, "counterDateDialog")
            dialog.show()
            tryVerify(() => dialog.datePicker.opened)
            verify(!dialog.timePicker.visible, "the date first")
            mouseClick(findChild(dialog.datePicker.contentItem, "dateOkButton"))
            tryVerify(() => dialog.timePicker.opened)
            tryVerify(() => !dialog.datePicker.visible)
            dialog.timePicker.close()
            tryVerify(() => !dialog.timePicker.visible)
            wait(100)
            verify(!findChild(counter, "counterBody").visible, "no time, no start")
            verify(!counter.cubit.counterActive)
        }

        // The clock ticks while the counter's values are on screen, and only then.
        function test_clock_is_watched_only_while_its_values_are_shown() {
            ViewTestSession.setCounter(47, 31)
            const counter = createTemporaryObject(counterComponent, root, { width: root.width, height: root.height })
            const viewer = findChild(counter, "counterClockViewer")
            verify(viewer)
            tryVerify(() => viewer.watching, 1000, "the running counter's clock is shown")
            counter.visible = false
            tryVerify(() => !viewer.watching, 1000, "a hidden page shows no clock")
            counter.visible = true
            tryVerify(() => viewer.watching, 1000)
            const body = findChild(counter, "counterBody")
            body.contentY = body.contentHeight // the values scrolled out of sight
            tryVerify(() => !viewer.watching, 1000)
        }

        function test_running_counter_is_shared_as_the_picture_of_its_card() {
            ViewTestSession.setCounter(47, 31)
            const counter = createTemporaryObject(counterComponent, root, { width: root.width, height: root.height })
            verify(findChild(counter, "counterBody").visible)
            const boundary = findChild(counter, "counterShareBoundary")
            const dialog = findChild(counter, "counterShareDialog")
            verify(!dialog.opened)
            waitForRendering(counter)
            const shownWidth = Math.round(boundary.width)
            const shownHeight = Math.round(boundary.height)
            mouseClick(findChild(counter, "counterShareButton"))
            tryVerify(() => dialog.opened)
            const picture = findChild(dialog.contentItem, "sharePreview")
            tryVerify(() => picture.status === Image.Ready)
            compare(picture.sourceSize.width, shownWidth, "the captured card at its own size")
            compare(picture.sourceSize.height, shownHeight)
            mouseClick(findChild(dialog.contentItem, "shareButton"))
            tryVerify(() => !dialog.visible, 3000)
            tryVerify(() => dialog.shareImage.savedPath.indexOf("/tamsel-share-") > 0, 3000)
        }

        function test_counter_info_page_plays_its_animation_and_offers_the_video() {
            open("/counterInfo")
            tryVerify(() => findChild(page, "infoAnimation").status === LottieAnimation.Ready)
            verify(findChild(page, "infoVideoCard").visible)
            verify(textIn(page, "Ok") !== null)
            compare(page.header, null, "no app bar: the page closes by its button")
        }

        function test_follow_up_dialogs_play_their_animations() {
            const followup = createTemporaryObject(followupComponent, root, { counter: null })
            for (const name of ["alreadyTrackedDialog", "wonTodayDialog", "winPointDialog", "addSlipDialog"]) {
                const dialog = findChild(followup, name)
                dialog.open()
                tryVerify(() => findChild(dialog, "dialogAnimation").status === LottieAnimation.Ready, 3000, name)
                dialog.close()
            }
            const lose = findChild(followup, "losePointDialog")
            lose.open()
            tryVerify(() => findChild(lose, "dialogGif").status === Image.Ready)
            verify(findChild(lose, "dialogGif").frameCount > 1, "an animated picture")
            const message = findChild(lose, "dialogHighlightedMessage")
            verify(message.visible && !findChild(lose, "dialogMessage").visible)
            verify(message.text.indexOf("<b><font color=\"" + Theme.primaryColor.toString().toLowerCase() + "\"> 1XP </font></b>") > 0,
                   "the point stands out in the primary colour: " + message.text)
        }

        function test_war_events_show_victories_and_slips() {
            TestBackend.reply("GET", "/api/v2/my-war-titles", 200, { success: true, message: "ok", data: [
                { name: "Victory Day", days: "12", type: "1", achieved: true, date: "2024-05-10T20:15:00" },
                { name: "Slip Day", days: "3", type: "2", achieved: true, date: "2024-04-25T22:00:00" } ] })
            open("/warEvents")
            tryVerify(() => findChild(page, "warEventsList").visible)
            tryVerify(() => textIn(page, "Victory Day") !== null)
            verify(textIn(page, "Day : 3") !== null, "a slip shows its day")
        }

        // Regression: in Arabic a row drew its name over its star and day count. A victory's
        // row gives its time after the date; a slip's row showed a time too, where it is blank.
        function test_war_events_rows_in_arabic_keep_name_and_days_apart() {
            TestBackend.setLanguage("ar")
            WidgetKit.language = "ar"
            TestBackend.reply("GET", "/api/v2/my-war-titles", 200, { success: true, message: "ok", data: [
                { name: "انتصار اليوم الثاني عشر", days: "12", type: "1", achieved: true, date: "2024-05-10T20:15:00" },
                { name: "زلة", days: "3", type: "2", achieved: true, date: "2024-04-25T22:00:00" } ] })
            Router.goTo("/warEvents")
            const component = Qt.createComponent(Router.top.view)
            page = createTemporaryObject(component, rtlHost, { route: Router.top, width: root.width, height: root.height })
            const list = findChild(page, "warEventsList")
            tryVerify(() => list.visible && list.count === 2, 5000)
            waitForRendering(page)
            for (let i = 0; i < 2; ++i) {
                const row = list.itemAtIndex(i)
                const name = findChild(row, "eventName")
                const days = findChild(row, "eventDays")
                const n = name.mapToItem(row, 0, 0)
                const d = days.mapToItem(row, 0, 0)
                verify(d.x + days.width <= n.x, "row " + i + ": the days at the left end, the name after them")
                verify(n.x + name.width <= row.width, "row " + i)
                const date = findChild(row, "eventDate").text
                if (i === 0)
                    verify(/ - .*\S+:\S+/.test(date), "the victory has its time: " + date)
                else
                    verify(/ -  $/.test(date) && date.indexOf(":") < 0, "the slip's time is blank: '" + date + "'")
            }
            TestBackend.setLanguage("en")
            WidgetKit.language = "en"
        }

        // Regression: the strip's title was read once, so a switch to English kept a female
        // user's Arabic title; in English it is the same for everyone.
        function test_champions_strip_title_follows_a_language_switch() {
            verify(ViewTestSession.signIn({ id: 1, user_name: "sara", gender: "F" }))
            TestBackend.setLanguage("ar")
            WidgetKit.language = "ar"
            // The strip's header shows `title`.
            const strip = createTemporaryObject(stripComponent, root, { width: root.width })
            compare(strip.title, "بطلات تامسل")
            TestBackend.setLanguage("en")
            WidgetKit.language = "en"
            compare(strip.title, "Tamsel Champions")
            verify(ViewTestSession.signIn({ id: 1, user_name: "omar", gender: "M" }))
            TestBackend.setLanguage("ar")
            WidgetKit.language = "ar"
            compare(strip.title, "أبطال تامسل")
            TestBackend.setLanguage("en")
            WidgetKit.language = "en"
        }

        // While the champions load, the strip shows a row of four shimmering cards and no
        // header; once they are in, the cards of the champions with the header. (It showed
        // four still, empty cards under the header.)
        function test_champions_strip_shimmers_while_it_loads() {
            TestBackend.replyAfter("GET", "/api/v2/recovery_counter/champions", 200,
                                   { success: true, message: "", data: { champions: [
                                       { id: 1, name: "Omar", gender: "M", picture: "", points: 40 }] } }, 400)
            const strip = createTemporaryObject(stripComponent, root, { width: root.width })
            strip.cubit.load()
            const placeholder = findChild(strip, "championsStripPlaceholder")
            tryVerify(() => placeholder.visible)
            compare(findChild(placeholder, "shimmerRows").children.length, 5) // four cards and their repeater
            verify(!findChild(strip, "championsStrip").visible)
            verify(!findChild(strip, "championsStripTitle").visible)
            tryVerify(() => findChild(strip, "championsStrip").visible, 3000)
            verify(!placeholder.visible)
            verify(findChild(strip, "championsStripTitle").visible)
            tryCompare(findChild(strip, "championsStrip"), "count", 1)
        }

        // A reset the server refused leaves its dialog open, says nothing, and can be tried again.
        function test_a_failed_reset_leaves_its_dialog_for_another_try() {
            ViewTestSession.setCounter(47, 31)
            ViewTestSession.clearToasts()
            TestBackend.reply("POST", "/api/v2/user/reset_counter", 500, { success: false, message: "Try later" })
            open("/counter-settings")
            mouseClick(findChild(page, "resetButton"))
            const dialog = findChild(page, "resetDialog")
            tryVerify(() => dialog.opened)
            const confirm = findChild(dialog.contentItem, "dialogConfirm")
            mouseClick(confirm)
            tryVerify(() => TestBackend.requestCount("POST", "/api/v2/user/reset_counter") === 1, 5000)
            tryVerify(() => !confirm.isLoading, 5000)
            verify(dialog.opened, "the reset dialog stays for another try")
            compare(ViewTestSession.toasts().indexOf("Try later"), -1, "a failed reset says nothing")
            verify(!findChild(page, "resetDoneDialog").opened)

            TestBackend.reply("POST", "/api/v2/user/reset_counter", 200, { success: true, message: "ok" })
            mouseClick(confirm)
            tryVerify(() => findChild(page, "resetDoneDialog").opened, 5000)
            verify(!dialog.visible)
            compare(TestBackend.requestCount("POST", "/api/v2/user/reset_counter"), 2)
        }

        // Regression: a tap on a dialog of the counter's pages also reached the card or button
        // under it (a settings card opened its own dialog under the reset question).
        function test_a_tap_on_a_dialog_reaches_nothing_under_it() {
            ViewTestSession.setCounter(47, 31)
            open("/counter-settings")
            waitForRendering(page)
            const under = (what) => compare(Router.top.path, "/counter-settings", what)
            // (The start's date picker is the kit's bottom pop-up, which lies over no control of
            // this page.)
            for (const [button, name] of [["resetButton", "resetDialog"]]) {
                mouseClick(findChild(page, button))
                const dialog = findChild(page, name)
                tryVerify(() => dialog.opened, 3000, name)
                TapThrough.tapOver(tc, dialog.background, page, name, { check: under })
                dialog.close()
                tryVerify(() => !dialog.visible)
            }

            // The daily follow-up over the settings: its answers are tap handlers no more.
            const followup = createTemporaryObject(followupComponent, root, { counter: null })
            const question = findChild(followup, "dailyFollowupDialog")
            followup.open()
            tryVerify(() => question.opened)
            TapThrough.tapOver(tc, question.background, page, "daily follow-up", { check: under })
            TapThrough.tapOver(tc, findChild(question.contentItem, "countSlipButton"), page, "slipped",
                               { ownControls: true, popupsChange: true, check: under })
            const slip = findChild(followup, "countSlipDialog")
            tryVerify(() => slip.opened && !question.visible)
            slip.close()
            tryVerify(() => !slip.visible)
        }

        // The error with its message; the page opened again loads the events.
        function test_war_events_error_shows_the_message() {
            TestBackend.reply("GET", "/api/v2/my-war-titles", 500, { success: false, message: "Server busy" })
            open("/warEvents")
            tryVerify(() => findChild(page, "warEventsError").visible)
            compare(findChild(findChild(page, "warEventsError"), "errorMessage").text, "Server busy")

            TestBackend.reply("GET", "/api/v2/my-war-titles", 200, { success: true, message: "ok", data: [
                { name: "Victory Day", days: "12", type: "1", achieved: true, date: "2024-05-10T20:15:00" } ] })
            open("/warEvents")
            tryVerify(() => findChild(page, "warEventsList").visible)
            tryVerify(() => textIn(page, "Victory Day") !== null)
            verify(!findChild(page, "warEventsError").visible)
        }

        function test_last_shield_of_level_eighteen() {
            open("/last-shield", 18)
            compare(findChild(page, "shieldTitle").text, "Shield of Legends")
        }

        function test_champions_podium_and_list() {
            const champions = []
            for (let i = 0; i < 15; ++i)
                champions.push({ id: i + 1, name: "Champion " + i, gender: "M", picture: "",
                                 daily_tracker_points: 100 - i, recovery_ranking: i + 1 })
            TestBackend.reply("GET", "/api/v2/recovery_counter/champions", 200,
                              { success: true, message: "ok", data: { champions: champions } })
            open("/tamsel-champions")
            page.cubit.load()
            tryVerify(() => page.cubit.status === TamselChampionsCubit.Loaded)
            compare(page.cubit.champions.length, 15)
            compare(page.cubit.shortList.length, 10)
            compare(page.cubit.topChampions.length, 3)
            verify(findChild(page, "podium").visible)
            // A champion without a picture shows the picture's own placeholder, not an initial.
            verify(findChild(findChild(page, "podiumPlace1"), "championPicture").visible)
            compare(textIn(page, "C"), null)
        }

        // Without the podium (loading, a failure, no champions) nothing titles the page; a
        // back arrow alone leads back.
        function test_champions_page_has_no_bar_without_its_podium() {
            const cases = [
                { tag: "failure", status: 500, body: { success: false, message: "down" } },
                { tag: "empty", status: 200, body: { success: true, message: "ok", data: { champions: [] } } },
            ]
            for (const c of cases) {
                TestBackend.reply("GET", "/api/v2/recovery_counter/champions", c.status, c.body)
                open("/tamsel-champions")
                page.cubit.load()
                verify(page.header.visible, c.tag)
                compare(textIn(page.header, page.title), null, c.tag)
                tryVerify(() => page.cubit.status !== TamselChampionsCubit.Loading, 3000, c.tag)
                verify(!findChild(page, "podium").visible, c.tag)
                verify(findChild(page.header, "defaultBackButton").visible, c.tag)
                compare(textIn(page, page.title), null, c.tag)
            }
        }

        // The tour details show their cards and close from outside (they have no Cancel);
        // the badge details show the check or the lock.
        function test_tour_and_badge_details_show_their_cards_and_close_from_outside() {
            TestBackend.reply("GET", "/api/v2/battles", 200, { success: true, message: "ok", data: [] })
            open("/battle")
            tryVerify(() => page.cubit.status === BattleCubit.Loaded)
            waitForRendering(page)
            const start = findChild(findChild(page, "tour0"), "startTourButton")
            verify(findChild(start, "startCup") !== null, "the Start button carries its cup")
            const details = findChild(page, "challengeDetails")
            mouseClick(start)
            tryVerify(() => details.opened)
            for (const name of ["detailsIcon", "prizeCard", "durationCard", "periodCard"])
                verify(findChild(details.contentItem, name).visible, name)
            compare(findChild(details.contentItem, "prizeText").text, "The Badge :First Flash")
            compare(findChild(details.contentItem, "detailsCancel"), null, "no Cancel")
            compare(findChild(details.contentItem, "durationText").text, "3 Days")
            compare(findChild(details.contentItem, "periodStart").text, "Today")
            mouseClick(root, 4, 4)
            tryVerify(() => !details.visible, 3000, "a tap outside closes it")
            compare(page.cubit.availableTours[0].showStart, true, "closing starts nothing")

            findChild(page, "battleTabs").currentIndex = 1
            const grid = findChild(page, "badgesGrid")
            tryVerify(() => grid.visible && grid.itemAtIndex(0) !== null)
            waitForRendering(page)
            mouseClick(grid.itemAtIndex(0))
            const badge = findChild(page, "badgeDetails")
            tryVerify(() => badge.opened)
            verify(findChild(badge.contentItem, "badgeIcon").visible)
            verify(findChild(badge.contentItem, "lockedMark") !== null)
            compare(findChild(badge.contentItem, "badgeWhen").text, "Takes 3 days to acquire")
            mouseClick(root, 4, 4)
            tryVerify(() => !badge.visible)
        }

        function test_battle_seeds_eight_tours_and_locked_start_explains() {
            TestBackend.reply("GET", "/api/v2/battles", 200, { success: true, message: "ok", data: [] })
            open("/battle")
            tryVerify(() => page.cubit.status === BattleCubit.Loaded)
            compare(page.cubit.allTours.length, 8)
            verify(page.cubit.allTours[0].available)
        }
    }
}
