import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest
import "tap_through.js" as TapThrough

Item {
    id: root
    width: 360
    height: 690
    // As the application's window: the language's direction is said once, at the root.
    LayoutMirroring.enabled: Localization.rightToLeft
    LayoutMirroring.childrenInherit: true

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
            const box = createTemporaryObject(numberComponent, root, { value: "12", label: "<b>Days</b>" })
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
            const row = createTemporaryObject(rowComponent, root)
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

        function test_passedEndWrapsThenEndsOnce() {
            const row = createTemporaryObject(rowComponent, root)
            endSpy.clear()
            endSpy.target = row
            row.countdown.tickInterval = 10
            row.countdown.start(new Date(Date.now() - 3 * 3600 * 1000))
            compare(findChild(row, "countdownHours").value, "21", "the first value is not clamped: it wraps")
            endSpy.wait(2000)
            wait(50)
            compare(endSpy.count, 1)
            verify(!row.countdown.running)
        }
    }

    TestCase {
        id: pages
        name: "ChallengesPages"
        when: windowShown

        property var page: null

        function task(id, type, completed, link) {
            return { id: id, type: type, completed: completed, text: "task " + id, link: link === undefined ? null : link, cups: 3 }
        }
        function answer(additional) {
            return { success: true, message: "ok", data: {
                profile: { name: "Ahmad", challenge_cups: 7, ranking: 12 },
                challenge: { id: 41, day: 3, tasks: [task(101, 1, true), task(102, 2, false, "https://tamsel.test/a")] },
                additional_tasks: additional, round_end_at: null } }
        }
        function open(path, extra) {
            Router.goTo("/app-layout")
            if (extra === undefined)
                Router.goTo(path)
            else
                Router.goTo(path, extra)
            const entry = Router.top
            compare(entry.path, path)
            const component = Qt.createComponent(entry.view)
            verify(component.status === Component.Ready, component.errorString())
            page = createTemporaryObject(component, root, Object.assign({ route: entry, width: root.width, height: root.height },
                                                                         entry.properties))
            verify(page !== null)
            return page
        }
        function init() {
            TestBackend.reset()
            TestBackend.setLanguage("en")
            WidgetKit.language = "en"
            ViewTestSession.clearToasts()
        }
        function cleanup() {
            page = null
            Router.goTo("/")
            TestBackend.setLanguage("ar")
            WidgetKit.language = "ar"
        }

        function test_pressWhileTheSeasonIsClosedOpensTheCountdownOnly() {
            ViewTestSession.setChallengesActivated(false)
            TestBackend.reply("GET", "/api/v2/challenges", 200, answer([]))
            open("/challenges")
            tryVerify(() => page.cubit.hasChallenge, 5000)
            const dialog = findChild(page, "seasonCountdown")
            tryVerify(() => dialog.visible, 3000)
            mouseClick(findChild(dialog.parent.parent, "seasonOk"))
            tryVerify(() => !dialog.visible, 3000)
            const card = findChild(page, "basicTask102")
            // Pressed on its circle: its link's line opens the link, and only that.
            mouseClick(findChild(card, "selectionCircle"))
            verify(!card.completed, "nothing marked")
            tryVerify(() => dialog.visible, 3000)
            compare(TestBackend.requestCount("POST", "/api/v2/challenges/41/tasks/102"), 0)
        }

        // The season's countdown reaches its last minute: the dialog closes, the season opens
        // for the session, and the next press completes the task.
        function test_seasonCountdownEndOpensTheSeason() {
            const start = new Date(Date.now() + 2 * 3600 * 1000)
            verify(ViewTestSession.signIn({ id: 1, user_name: "member", challenges_activated: false,
                                            upcoming_round_at: start.toISOString() }))
            TestBackend.reply("GET", "/api/v2/challenges", 200, answer([]))
            TestBackend.reply("POST", "/api/v2/challenges/41/tasks/102", 200, { success: true, data: { cups: 3, user_cups: 10 } })
            open("/challenges")
            tryVerify(() => page.cubit.hasChallenge, 5000)
            const dialog = findChild(page, "seasonDialog")
            tryVerify(() => dialog.opened, 3000)
            compare(findChild(page, "seasonCountdown").countdown.hours, 1, "towards the profile's next season")
            dialog.countdown.tickInterval = 20
            dialog.openFor(new Date(Date.now() + 30 * 1000))
            tryVerify(() => !dialog.visible, 3000, "closed by its end")
            const card = findChild(page, "basicTask102")
            mouseClick(findChild(card, "selectionCircle"))
            verify(card.completed, "marked at once")
            tryVerify(() => TestBackend.requestCount("POST", "/api/v2/challenges/41/tasks/102") === 1, 5000)
            verify(!dialog.visible, "no countdown once the season is open")
            ViewTestSession.signOut()
        }

        function test_tasksShowAndAFailedCompletionUnmarksTheCard() {
            ViewTestSession.setChallengesActivated(true)
            TestBackend.reply("GET", "/api/v2/challenges", 200, answer([task(901, 1, false)]))
            TestBackend.reply("POST", "/api/v2/challenges/41/tasks/102", 422, { success: false, message: "already completed" })
            open("/challenges")
            tryVerify(() => page.cubit.hasChallenge, 5000)
            const card = findChild(page, "basicTask102")
            verify(card !== null)
            verify(!card.completed)
            verify(findChild(page, "additionalHeader").visible, "own tasks listed")
            compare(findChild(page, "rankValue").text, "12")
            const circle = findChild(card, "selectionCircle")
            waitForRendering(card)
            mouseClick(circle)
            verify(card.completed, "marked at once")
            tryVerify(() => !card.completed, 5000)
            tryVerify(() => ViewTestSession.toasts().indexOf("already completed") >= 0, 3000)
            verify(findChild(page, "basicTask101").completed, "the other card stays as it was")
        }

        function test_aDoneTaskTellsItsCupsInTheBannerAtTheTop() {
            ViewTestSession.setChallengesActivated(true)
            TestBackend.reply("GET", "/api/v2/challenges", 200, answer([]))
            TestBackend.reply("POST", "/api/v2/challenges/41/tasks/102", 200, { success: true, data: { cups: 3, user_cups: 10 } })
            open("/challenges")
            tryVerify(() => page.cubit.hasChallenge, 5000)
            mouseClick(findChild(findChild(page, "basicTask102"), "selectionCircle"))
            const banner = findChild(page, "cupsBanner")
            tryVerify(() => banner.opened, 5000)
            compare(findChild(banner.contentItem, "topFlushBarText").text, "You have got 3 cups")
            compare(findChild(banner.contentItem, "topFlushBarIcon").source, "qrc:/assets/icons/yellow_cup.svg")
            verify(banner.background.mapToItem(null, 0, 0).y < 40, "at the top")
            compare(ViewTestSession.toasts().indexOf("You have got 3 cups"), -1, "no toast besides")
        }

        // Regression: a tap on a dialog or sheet of the challenges also reached the task card
        // under it, which marked the task done under the dialog; and on the champions' dialog
        // the list under it.
        function test_aTapOnADialogOrSheetReachesNothingUnderIt() {
            ViewTestSession.setChallengesActivated(true)
            const own = []
            for (let i = 0; i < 5; ++i)
                own.push(task(901 + i, 1, false))
            TestBackend.reply("GET", "/api/v2/challenges", 200, answer(own))
            open("/challenges")
            tryVerify(() => page.cubit.hasChallenge, 5000)
            tryVerify(() => findChild(page, "additionalTask905") !== null)
            waitForRendering(page)
            const unchanged = (what) => {
                compare(Router.top.path, "/challenges", what)
                compare(TestBackend.requestCount("POST", "/api/v2/challenges/41/tasks/102"), 0, what + ": a task was marked")
                verify(!findChild(page, "basicTask102").completed, what + ": a task was marked")
            }
            const opens = [
                ["seasonDialog", (dialog) => dialog.openFor(new Date(Date.now() + 3600 * 1000))],
                ["challengeTaskSheet", (sheet) => sheet.openFor(-1, "")],
                ["deleteChallengeDialog", (dialog) => dialog.openFor(901)],
            ]
            for (const [name, show] of opens) {
                const shown = findChild(page, name)
                show(shown)
                tryVerify(() => shown.opened, 3000, name)
                TapThrough.tapOver(pages, shown.background, page, name, { check: unchanged })
                shown.close()
                tryVerify(() => !shown.visible, 3000, name)
            }

            // The round's countdown over the champions.
            const champions = []
            for (let i = 0; i < 10; ++i)
                champions.push({ id: 300 + i, name: "Champion " + i, picture: "", cups: 40 - i })
            TestBackend.reply("GET", "/api/v2/challenges/champions", 200,
                              { success: true, data: { items: champions, paginate: { hasMore: false } } })
            const end = Qt.formatDateTime(new Date(Date.now() + 3 * 3600 * 1000), "yyyy-MM-ddTHH:mm:ss")
            open("/challenges-champions", { hasUser: true, name: "Ahmad", picture: "", cups: 7, ranking: "12", roundEndAt: end })
            const round = findChild(page, "roundTimerDialog")
            tryVerify(() => round.opened, 3000)
            waitForRendering(page)
            TapThrough.tapOver(pages, round.background, page, "round countdown",
                               { check: (what) => compare(Router.top.path, "/challenges-champions", what) })
            round.close()
        }

        // The layout's tab: its bar holds the challenges and the tribes, nothing else, over the
        // challenges page.
        function test_layoutTabHoldsTheChallengesAndTheTribes() {
            ViewTestSession.setChallengesActivated(true) // no season countdown over the page
            TestBackend.reply("GET", "/api/v2/challenges", 200, answer([]))
            open("/challenges")
            verify(findChild(page, "challengesTabBar") === null, "the bar belongs to the layout's tab")
            Router.goTo("/app-layout")
            const component = Qt.createComponent("qrc:/qt/qml/Tamsel/features/challenges/presentation/layout/challenges_layout.qml")
            verify(component.status === Component.Ready, component.errorString())
            page = createTemporaryObject(component, root, { route: Router.top, width: root.width, height: root.height })
            tryVerify(() => findChild(page, "challengesContent").visible, 5000)
            verify(findChild(page, "challengesTab").visible)
            mouseClick(findChild(page, "challengesTab"))
            compare(findChild(page, "challengesPager").currentIndex, 0)
            verify(findChild(page, "promisesTab") === null, "no way to the promises here")
            const tribes = findChild(page, "tribesTab")
            compare(tribes.Accessible.name, "Tribes")
            mouseClick(tribes)
            tryVerify(() => Router.location === "/tribes", 3000)
        }

        // An own task's "more" button opens its menu: Edit opens the sheet with its text.
        function test_ownTaskOptionsOpenTheSheet() {
            ViewTestSession.setChallengesActivated(true)
            TestBackend.reply("GET", "/api/v2/challenges", 200, answer([task(901, 1, false)]))
            open("/challenges")
            tryVerify(() => findChild(page, "additionalTask901") !== null, 5000)
            const card = findChild(page, "additionalTask901")
            verify(findChild(findChild(page, "basicTask102"), "challengeOptions") === null
                   || !findChild(findChild(page, "basicTask102"), "challengeOptions").visible, "basic tasks have none")
            waitForRendering(card)
            mouseClick(findChild(card, "challengeOptions"))
            const menu = findChild(card, "challengeOptionsMenu")
            tryVerify(() => menu.opened, 3000)
            mouseClick(findChild(menu.contentItem, "editTask"))
            const sheet = findChild(page, "challengeTaskSheet")
            tryVerify(() => sheet.opened, 3000)
            sheet.close()
        }

        function test_noOwnTasksNoSection() {
            TestBackend.reply("GET", "/api/v2/challenges", 200, answer([]))
            open("/challenges")
            tryVerify(() => page.cubit.hasChallenge, 5000)
            verify(!findChild(page, "additionalHeader").visible)
        }

        // A failed load shows the error with its message; without a connection, the
        // challenges' own no-internet picture instead.
        function test_failedLoadShowsTheErrorOrTheNoInternetPicture() {
            TestBackend.reply("GET", "/api/v2/challenges", 500, { success: false, message: "The server is busy" })
            open("/challenges")
            tryVerify(() => findChild(page, "challengesError").visible, 5000)
            compare(findChild(findChild(page, "challengesError"), "errorMessage").text, "The server is busy")
            verify(!findChild(page, "challengesNoInternet").visible)
            verify(findChild(page, "retryButton") === null)

            TestBackend.fail("GET", "/api/v2/challenges")
            open("/challenges")
            tryVerify(() => findChild(page, "challengesNoInternet").visible, 5000)
            verify(!findChild(page, "challengesError").visible)
        }

        function test_trophyAndAbsenceShowTheirTextsPlain() {
            open("/challenges-trophy", { title: "<b>Day 3</b>", body: "Well done", cups: "25" })
            compare(findChild(page, "trophyCups").text, "You have got 25 cups")
            compare(findChild(page, "trophyTitle").text, "<b>Day 3</b>")
            compare(findChild(page, "trophyTitle").textFormat, Text.PlainText)
            verify(String(findChild(page, "winningCup").source).endsWith("/lottie/winning_cup.json"))
            open("/challenge-absence", { title: "Away", message: "Come back", cups: 6 })
            compare(findChild(page, "absenceTitle").text, "Away")
            verify(findChild(page, "absenceCups").text.indexOf(" 6 Cup") >= 0)
            verify(String(findChild(page, "losingCup").source).endsWith("/lottie/losing_cup.json"))
        }

        function test_trophyIsSharedAsAPictureSavedPrivately() {
            open("/challenges-trophy", { title: "Day 3", body: "Well done", cups: "25" })
            waitForRendering(page)
            const dialog = page.shareDialog
            mouseClick(findChild(page, "trophyShare"))
            tryVerify(() => dialog.opened && dialog.shareImage.hasImage, 5000)
            verify(dialog.shareImage.preview.indexOf("data:image/png;base64,") === 0)
            mouseClick(findChild(dialog.contentItem, "shareButton"))
            verify(!dialog.opened, "the dialog closes at once")
            tryVerify(() => dialog.shareImage.savedPath !== "", 3000)
            verify(dialog.shareImage.savedPath.indexOf("/tamsel-share-") > 0, dialog.shareImage.savedPath)
        }

        function test_championsStayBlurredAndStillWhileTheRoundRuns() {
            const items = []
            for (let i = 1; i <= 20; ++i)
                items.push({ name: "user " + i, challenge_cups: 100 - i, ranking: i })
            TestBackend.reply("GET", "/api/v2/challenges/champions", 200,
                              { success: true, data: { items: items, paginate: { hasMore: false } } })
            const end = Qt.formatDateTime(new Date(Date.now() + 3 * 3600 * 1000), "yyyy-MM-ddTHH:mm:ss")
            open("/challenges-champions", { hasUser: true, name: "Ahmad", picture: "", cups: 7, ranking: "12", roundEndAt: end })
            tryCompare(page.cubit, "count", 17, 5000)
            verify(!page.available)
            const cover = findChild(page, "championsCover")
            tryVerify(() => cover.visible, 3000)
            const list = findChild(page, "championsList")
            verify(!list.interactive, "the hidden list does not scroll")
            verify(cover.y > findChild(page, "myRankCard").height, "the viewer's own card stays readable")
            compare(findChild(page, "championsBlur").source.sourceItem, list)
            compare(findChild(page, "championsBlur").deviation, 4)

            page.cubit.changeChampionsAvailability() // the round countdown ended
            tryVerify(() => !cover.visible, 3000)
            verify(list.interactive)
        }

        // The "results at the end of the season" dialog closed only on Escape, over the back arrow.
        function test_championsRoundDialogClosesOnATapOutside() {
            TestBackend.reply("GET", "/api/v2/challenges/champions", 200,
                              { success: true, data: { items: [], paginate: { hasMore: false } } })
            const end = Qt.formatDateTime(new Date(Date.now() + 3 * 3600 * 1000), "yyyy-MM-ddTHH:mm:ss")
            open("/challenges-champions", { hasUser: true, name: "Ahmad", picture: "", cups: 7, ranking: "12", roundEndAt: end })
            const dialog = findChild(page, "roundTimerDialog")
            tryVerify(() => dialog.opened, 3000)
            waitForRendering(page)
            mouseClick(root, 20, 20)
            tryVerify(() => !dialog.visible, 3000)
        }

        function test_championsPodiumAndList() {
            const items = []
            for (let i = 1; i <= 10; ++i)
                items.push({ name: i === 2 ? null : "user " + i, challenge_cups: 100 - i, ranking: i })
            TestBackend.reply("GET", "/api/v2/challenges/champions", 200,
                              { success: true, data: { items: items, paginate: { hasMore: false } } })
            open("/challenges-champions", { hasUser: true, name: "Ahmad", picture: "", cups: 7, ranking: "12", roundEndAt: "" })
            tryCompare(page.cubit, "count", 7, 5000)
            compare(page.cubit.topRanked.length, 3)
            verify(page.available, "no round end: the results show")
            // Each place with its own medal; a member without a name is the challenger.
            for (const place of [1, 2, 3]) {
                const user = findChild(page, "podiumPlace" + place)
                verify(String(findChild(user, "placeMedal").source).endsWith(["", "medal_first", "medal_second", "medal_third"][place] + ".svg"))
                compare(findChild(user, "topRankedName").text, place === 2 ? "متحدي" : "user " + place)
            }
            // A line parts each row from the next; none stands under the last.
            const list = findChild(page, "championsList")
            list.positionViewAtEnd()
            tryVerify(() => list.itemAtIndex(6) !== null)
            compare(list.itemAtIndex(5).divider, true)
            compare(list.itemAtIndex(6).divider, false)
        }

        // A first page with no users: the viewer's card and the podium's card, no empty notice.
        function test_championsWithNoUsersShowTheCardAndThePodium() {
            TestBackend.reply("GET", "/api/v2/challenges/champions", 200,
                              { success: true, data: { items: [], paginate: { hasMore: false } } })
            open("/challenges-champions", { hasUser: true, name: "Ahmad", picture: "", cups: 7, ranking: "12", roundEndAt: "" })
            tryVerify(() => page.cubit.status === LoadStatus.Loaded, 5000)
            tryVerify(() => findChild(page, "myRankCard") !== null && findChild(page, "myRankCard").visible, 3000)
            verify(findChild(page, "championsList").visible)
            verify(!findChild(page, "championsEmpty").visible)
            verify(findChild(page, "podiumPlace1") === null)
        }

        // Regression: in Arabic a name or task in Latin script, and the viewer's cups, stood at the
        // far edge of their box, away from the picture and the done circle.
        function test_textsInLatinScriptStartAtTheReadingEdgeInArabic() {
            TestBackend.setLanguage("ar")
            WidgetKit.language = "ar"
            ViewTestSession.setChallengesActivated(true)
            TestBackend.reply("GET", "/api/v2/challenges", 200, answer([]))
            open("/challenges")
            tryVerify(() => page.cubit.hasChallenge, 5000)
            const card = findChild(page, "basicTask102")
            compare(findChild(card, "taskText").effectiveHorizontalAlignment, Text.AlignRight)
            compare(findChild(card, "taskLink").effectiveHorizontalAlignment, Text.AlignRight)

            TestBackend.reply("GET", "/api/v2/challenges/champions", 200,
                              { success: true, data: { items: [1, 2, 3, 4].map(i => ({ name: "user " + i, challenge_cups: 10 - i, ranking: i })),
                                                       paginate: { hasMore: false } } })
            open("/challenges-champions", { hasUser: true, name: "Ahmad", picture: "", cups: 7, ranking: "12", roundEndAt: "" })
            tryCompare(page.cubit, "count", 1, 5000)
            const name = findChild(page, "myName")
            compare(name.effectiveHorizontalAlignment, Text.AlignRight)
            const cups = findChild(page, "myCups").parent
            tryVerify(() => cups.x + cups.width === cups.parent.width, 3000, "the cups row at the start edge")
            compare(findChild(page, "championName").effectiveHorizontalAlignment, Text.AlignRight)
        }

        // The challenge champions' podium was mirrored: in Arabic the third stood on the right,
        // unlike the counter's champions. Second, first, third in reading order in both.
        function test_championsPodiumReadsSecondFirstThirdInTheTextDirection_data() {
            return [{ tag: "ar", language: "ar" }, { tag: "en", language: "en" }]
        }
        function test_championsPodiumReadsSecondFirstThirdInTheTextDirection(data) {
            TestBackend.setLanguage(data.language)
            WidgetKit.language = data.language
            const items = []
            for (let i = 1; i <= 4; ++i)
                items.push({ name: "user " + i, challenge_cups: 100 - i, ranking: i })
            TestBackend.reply("GET", "/api/v2/challenges/champions", 200,
                              { success: true, data: { items: items, paginate: { hasMore: false } } })
            open("/challenges-champions", { hasUser: false, roundEndAt: "" })
            tryVerify(() => page.cubit.topRanked.length === 3, 5000)
            tryVerify(() => findChild(page, "podiumPlace3") !== null)
            const x = place => { const item = findChild(page, "podiumPlace" + place); return item.mapToItem(null, 0, 0).x }
            // The row places its children when it is next laid out, after the language's turn.
            if (data.language === "ar") {
                tryVerify(() => x(2) > x(1) && x(1) > x(3), 5000, "second on the right, third on the left")
            } else {
                tryVerify(() => x(2) < x(1) && x(1) < x(3), 5000, "second on the left, third on the right")
            }
        }
    }
}
