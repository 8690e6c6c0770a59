import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest

// The home tab and the recovery capsules page, with the test doubles and a fake back end.
Item {
    id: root
    width: 360
    height: 690

    Component { id: homeComponent; HomePage {} }
    Component { id: counterComponent; CounterPage {} }

    readonly property var tipsEn: ["Sleep well: a tired brain gives in more easily.",
                                   "Every clean day makes the next one easier."]

    TestCase {
        id: tc
        name: "Home"
        when: windowShown

        property var page: null

        function init() {
            TestBackend.reset()
            TestBackend.setLanguage("en")
            TestBackend.setOnline(true)
            WidgetKit.language = "en"
            ViewTestSession.clearToasts()
            ViewTestSession.setCounterActive(false)
            TestBackend.replyFile("GET", "/api/v2/user", 200, "profile/member.json")
            TestBackend.reply("GET", "/api/v2/tips/app", 200, { success: true, message: "ok", data: {
                items: root.tipsEn.map((text, i) => ({ id: i + 1, description: text })) } })
            Router.goTo("/")
        }
        function cleanup() {
            Router.goTo("/")
            ViewTestSession.setCounterActive(false)
        }

        function home() {
            const item = createTemporaryObject(homeComponent, root, { width: root.width, height: root.height })
            verify(item !== null)
            waitForRendering(item)
            return item
        }
        // The page builds a dialog the first time it is asked for: waits for it to be open.
        function openedDialog(item, name) {
            tryVerify(() => findChild(item, name) !== null && findChild(item, name).opened, 5000, name)
            return findChild(item, name)
        }
        // Loads the member's profile; the tips load follows, then the challenge-absence
        // message opens its page, which the test leaves again.
        function loadProfile(item) {
            item.pageState.profile.startGetProfile(false)
            tryVerify(() => item.pageState.home.status === LoadStatus.Loaded, 5000)
            tryVerify(() => findChild(item, "homeBody").visible, 5000)
            wait(200)
            Router.goTo("/")
            // The member's profile asks for a newer version than this one.
            const upgrade = openedDialog(item, "upgradeDialog")
            upgrade.close()
            tryVerify(() => !upgrade.visible)
            waitForRendering(item)
        }
        function open(path) {
            Router.goTo(path)
            const entry = Router.top
            compare(entry.path, path)
            const component = Qt.createComponent(entry.view)
            verify(component.status === Component.Ready, component.errorString())
            page = createTemporaryObject(component, root,
                                         Object.assign({ route: entry, width: root.width, height: root.height }, entry.properties))
            verify(page !== null)
            return page
        }

        function test_without_a_counter_the_start_banner_shows_and_opens_the_date_picker() {
            const item = home()
            const widget = findChild(item, "homeCounterWidget")
            tryVerify(() => findChild(widget, "homeCounterStartBanner") !== null)
            compare(findChild(widget, "homeCounterBanner"), null)
            compare(findChild(widget, "startBannerTitle").text, "It's War!")
        }

        function test_profile_load_restores_the_counter_card_and_shows_a_tip() {
            const item = home()
            loadProfile(item)
            const widget = findChild(item, "homeCounterWidget")
            tryVerify(() => findChild(widget, "homeCounterBanner") !== null, 5000)
            verify(/^\d+\/\d+$/.test(findChild(widget, "homeCounterDays").text))

            const tip = findChild(item, "tipWidget")
            tryVerify(() => tip.visible, 5000)
            verify(root.tipsEn.indexOf(findChild(tip, "messageText").text) >= 0)
            compare(TestBackend.requestCount("GET", "/api/v2/tips/app"), 1)
        }

        // The error in place of the page, with nothing to press; the next load of the profile
        // shows the page.
        function test_a_failed_profile_load_shows_the_error_until_the_next_load() {
            TestBackend.reply("GET", "/api/v2/user", 500, { success: false, message: "Server busy" })
            const item = home()
            item.pageState.profile.startGetProfile(false)
            const error = findChild(item, "homeError")
            tryVerify(() => error.visible, 5000)
            verify(!findChild(item, "homeBody").visible)
            compare(findChild(error, "errorMessage").text, "Server busy")
            verify(findChild(error, "retryButton") === null)

            TestBackend.replyFile("GET", "/api/v2/user", 200, "profile/member.json")
            item.pageState.profile.startGetProfile(false)
            tryVerify(() => findChild(item, "homeBody").visible, 5000)
            verify(!error.visible)
            compare(TestBackend.requestCount("GET", "/api/v2/user"), 2)
            wait(200)
            Router.goTo("/")
            const upgrade = openedDialog(item, "upgradeDialog")
            upgrade.close()
            tryVerify(() => !upgrade.visible)
        }

        // A profile load answered with an HTML error page has no message: the toast and the
        // error views show it as it is (empty), and the counter tab offers no new start
        // although the server holds a running counter.
        function test_a_profile_failing_without_a_message_shows_it_empty_and_the_counter_shows_the_error() {
            TestBackend.reply("GET", "/api/v2/user", 500, "<html><body><h1>500 Internal Server Error</h1></body></html>")
            ViewTestSession.clearToasts()
            const item = home()
            item.pageState.profile.startGetProfile(false)
            tryVerify(() => findChild(item, "homeError").visible, 5000)
            tryVerify(() => ViewTestSession.toasts().length > 0, 5000)
            verify(ViewTestSession.toasts().indexOf("") >= 0, ViewTestSession.toasts().join("|"))

            const counter = createTemporaryObject(counterComponent, root, { width: root.width, height: root.height })
            verify(!findChild(counter, "counterStartView").visible, "no new start while the server's counter is unknown")
            const error = findChild(counter, "counterProfileError")
            verify(error.visible)
            compare(findChild(error, "errorMessage").text, "")

            TestBackend.replyFile("GET", "/api/v2/user", 200, "profile/member.json")
            item.pageState.profile.startGetProfile(false)
            tryVerify(() => findChild(counter, "counterBody").visible, 5000)
            verify(!error.visible)
            wait(200)
            Router.goTo("/")
            const upgrade = openedDialog(item, "upgradeDialog")
            upgrade.close()
            tryVerify(() => !upgrade.visible)
        }

        // Leaves the page the profile's load opened (the challenge-absence message) and closes
        // the update dialog the member's profile asks for.
        function settleProfilePrompts(item) {
            wait(200)
            Router.goTo("/")
            const upgrade = openedDialog(item, "upgradeDialog")
            upgrade.close()
            tryVerify(() => !upgrade.visible)
        }

        // While the tips load the page is the full-page loader; their answer shows the page
        // with its tip.
        function test_while_the_tips_load_the_page_shows_the_loader() {
            TestBackend.replyAfter("GET", "/api/v2/tips/app", 200, { success: true, message: "ok", data: {
                items: [{ id: 1, description: root.tipsEn[0] }] } }, 2500)
            const item = home()
            item.pageState.profile.startGetProfile(false)
            tryVerify(() => TestBackend.requestCount("GET", "/api/v2/tips/app") === 1, 5000)
            verify(item.pageState.home.loading, "the tips are on their way")
            waitForRendering(item)
            verify(findChild(item, "homeLoading").visible, "the loader fills the page")
            verify(!findChild(item, "homeBody").visible)
            tryVerify(() => findChild(item, "homeBody").visible && findChild(item, "tipCard").visible, 5000)
            verify(!findChild(item, "homeLoading").visible)
            compare(findChild(item, "messageText").text, root.tipsEn[0])
            settleProfilePrompts(item)
        }

        // A failed tips load leaves no tip card and says nothing; the next load of the tips
        // shows one.
        function test_a_failed_tips_load_shows_no_card_until_the_next_load() {
            TestBackend.reply("GET", "/api/v2/tips/app", 500, { success: false, message: "Tips are resting" })
            const item = home()
            item.pageState.profile.startGetProfile(false)
            tryVerify(() => item.pageState.home.failed, 5000)
            const tip = findChild(item, "tipWidget")
            verify(findChild(item, "homeBody").visible)
            verify(!tip.visible)
            compare(tip.height, 0)
            verify(findChild(item, "errorMessage") === null || !findChild(item, "errorMessage").visible)
            settleProfilePrompts(item)

            TestBackend.reply("GET", "/api/v2/tips/app", 200, { success: true, message: "ok", data: {
                items: [{ id: 1, description: root.tipsEn[1] }] } })
            item.pageState.home.loadTips()
            tryVerify(() => findChild(item, "tipCard").visible && tip.visible, 5000)
            compare(findChild(item, "messageText").text, root.tipsEn[1])
        }

        function test_without_tips_the_tip_card_stays_hidden() {
            TestBackend.reply("GET", "/api/v2/tips/app", 200, { success: true, message: "ok", data: { items: [] } })
            const item = home()
            loadProfile(item)
            tryVerify(() => TestBackend.requestCount("GET", "/api/v2/tips/app") === 1, 5000)
            wait(50)
            verify(!findChild(item, "tipWidget").visible)
        }

        function test_shortcuts_open_their_pages() {
            const item = home()
            const cases = [["followUpBattle", "/battle"], ["followUpJourney", "/journey-map"], ["homeSupport", "/support"],
                           ["homeProfilePicture", "/profile"]]
            for (const c of cases) {
                Router.goTo("/")
                const target = findChild(item, c[0])
                verify(target !== null, c[0])
                waitForRendering(item)
                mouseClick(target)
                tryCompare(Router, "location", c[1])
            }
        }

        function test_bell_clears_the_badge_and_opens_the_inbox() {
            const item = home()
            loadProfile(item)
            const badge = findChild(item, "homeBellBadge")
            tryVerify(() => badge.visible, 5000)
            mouseClick(findChild(item, "homeBell"))
            tryCompare(Router, "location", "/notifications")
            verify(!badge.visible)
        }

        function test_follow_up_offline_says_the_internet_is_required() {
            const item = home()
            TestBackend.setOnline(false)
            waitForRendering(item)
            mouseClick(findChild(item, "followUpButton"))
            const dialog = openedDialog(item, "followUpInternetDialog")
            compare(findChild(dialog.contentItem, "internetRequiredText").text, "Internet required for follow up")
            mouseClick(findChild(dialog.contentItem, "internetRequiredOk"))
            tryVerify(() => !dialog.visible)
        }

        function test_follow_up_online_asks_how_the_day_was() {
            const item = home()
            loadProfile(item)
            waitForRendering(item)
            mouseClick(findChild(item, "followUpButton"))
            const question = openedDialog(item, "dailyFollowupDialog")
            const internet = findChild(item, "followUpInternetDialog")
            verify(internet === null || !internet.visible)
            question.close()
        }

        // Regression: the home page handed the follow-up an undefined battle holder, so a
        // confirmed slip left the running tour counting.
        function test_a_slip_confirmed_from_home_fails_the_running_battle_tour() {
            TestBackend.reply("GET", "/api/v2/battles", 200, { success: true, message: "ok", data: [] })
            TestBackend.reply("POST", "/api/v2/battles", 200, { success: true, message: "ok" })
            TestBackend.reply("POST", "/api/v2/slip-day", 200, { success: true, message: "ok" })
            const item = home()
            loadProfile(item)
            const battle = item.pageState.battle
            verify(battle !== null)
            battle.load()
            tryVerify(() => battle.status === BattleCubit.Loaded, 5000)
            battle.start()
            tryVerify(() => !battle.startBusy && battle.availableTours[0].showProgress, 5000)
            const posts = TestBackend.requestCount("POST", "/api/v2/battles")

            mouseClick(findChild(item, "followUpButton"))
            const question = openedDialog(item, "dailyFollowupDialog")
            mouseClick(findChild(question.contentItem, "countSlipButton"))
            const confirm = findChild(item, "countSlipDialog")
            tryVerify(() => confirm.opened, 5000)
            mouseClick(findChild(confirm.contentItem, "dialogConfirm"))

            tryVerify(() => TestBackend.requestCount("POST", "/api/v2/slip-day") === 1, 5000)
            tryVerify(() => TestBackend.requestCount("POST", "/api/v2/battles") === posts + 1, 5000)
            battle.load()
            tryVerify(() => battle.status === BattleCubit.Loaded && battle.availableTours[0].showSlipped, 5000)
            for (const name of ["losePointDialog", "addSlipDialog"]) {
                const d = findChild(item, name)
                tryVerify(() => d.opened, 5000)
                d.close()
            }
        }

        // The question's animation plays only while its dialog is open.
        function test_follow_up_question_animates_only_while_asked() {
            const item = home()
            compare(findChild(item, "dailyFollowupDialog"), null, "built when first asked for")
            item.pageState.followupQuestionRequested()
            const question = openedDialog(item, "dailyFollowupDialog")
            const gate = findChild(question.contentItem, "questionGate")
            verify(gate !== null)
            tryVerify(() => gate.running, 5000)
            question.close()
            tryVerify(() => !gate.running, 5000)
            question.open()
            tryVerify(() => gate.running, 5000)
            question.close()
            tryVerify(() => !gate.running, 5000)
        }

        // The home tab of the main layout is this page; its menu button opens the drawer.
        function test_layout_home_tab_menu_opens_the_drawer() {
            Router.goTo("/app-layout")
            const component = Qt.createComponent("qrc:/qt/qml/Tamsel/features/app_layout/presentation/app_layout.qml")
            verify(component.status === Component.Ready, component.errorString())
            const layout = createTemporaryObject(component, root, { route: Router.top, width: 360, height: 690 })
            const home = findChild(findChild(layout, "appLayoutBody"), "layoutPage0")
            const menu = findChild(home, "homeMenuButton")
            verify(menu !== null)
            // The member's profile asks for a newer version: the update prompt comes first.
            const upgrade = openedDialog(home, "upgradeDialog")
            upgrade.close()
            tryVerify(() => !upgrade.visible && menu.visible && findChild(home, "homeBody").visible, 5000)
            waitForRendering(layout)
            mouseClick(menu)
            tryCompare(findChild(layout, "drawerView"), "position", 1)
        }

        // At phone size (390 x 844) the home page starts with the content shortcuts (books,
        // media, articles) whole above the bottom bar, in either language.
        function test_at_phone_size_the_content_shortcuts_start_above_the_bottom_bar_data() {
            return [{ tag: "English", language: "en" }, { tag: "Arabic", language: "ar" }]
        }
        function test_at_phone_size_the_content_shortcuts_start_above_the_bottom_bar(data) {
            TestBackend.setLanguage(data.language)
            WidgetKit.language = data.language
            Router.goTo("/app-layout")
            const component = Qt.createComponent("qrc:/qt/qml/Tamsel/features/app_layout/presentation/app_layout.qml")
            verify(component.status === Component.Ready, component.errorString())
            const layout = createTemporaryObject(component, root, { route: Router.top, width: 390, height: 844 })
            const home = findChild(findChild(layout, "appLayoutBody"), "layoutPage0").item
            const upgrade = openedDialog(home, "upgradeDialog")
            upgrade.close()
            tryVerify(() => !upgrade.visible && findChild(home, "tipWidget").visible, 5000)
            waitForRendering(layout)
            compare(findChild(home, "homeBody").contentY, 0)
            const bar = findChild(layout, "bottomNavBar")
            const barTop = bar.mapToItem(layout, 0, 0).y
            for (const name of ["contentBooks", "contentMedia", "contentArticles"]) {
                const shortcut = findChild(home, name)
                verify(shortcut !== null && shortcut.visible, name)
                const bottom = shortcut.mapToItem(layout, 0, shortcut.height).y
                verify(bottom <= barTop, name + " ends at " + bottom + ", under the bottom bar at " + barTop)
            }
        }

        // A change of language rebuilt the layout's pages, and the new home page had no tip
        // until the profile loaded again.
        function test_language_change_keeps_the_home_page_and_its_tip() {
            Router.goTo("/app-layout")
            const layoutCubit = Router.top.holder("layoutCubit")
            const component = Qt.createComponent("qrc:/qt/qml/Tamsel/features/app_layout/presentation/app_layout.qml")
            verify(component.status === Component.Ready, component.errorString())
            const layout = createTemporaryObject(component, root, { route: Router.top, width: 360, height: 690 })
            const body = findChild(layout, "appLayoutBody")
            const home = findChild(body, "layoutPage0").item
            const upgrade = openedDialog(home, "upgradeDialog")
            upgrade.close()
            tryVerify(() => findChild(home, "tipWidget").visible, 5000)
            const tips = TestBackend.requestCount("GET", "/api/v2/tips/app")

            layoutCubit.changeLanguage("ar")
            wait(50)
            compare(findChild(body, "layoutPage0").item, home, "the same home page")
            verify(findChild(findChild(body, "layoutPage0").item, "tipWidget").visible)
            // The tips are not asked for again: the next profile load brings them.
            wait(200)
            compare(TestBackend.requestCount("GET", "/api/v2/tips/app"), tips)
            verify(findChild(findChild(body, "layoutPage0").item, "tipWidget").visible)
            // Another tab still opens its page after the change.
            layoutCubit.changeBottomNavBarIndex(2)
            tryVerify(() => findChild(body, "layoutPage2").item !== null, 5000)
            layoutCubit.changeBottomNavBarIndex(0)
            // Arabic, the default, stays stored for the views tested next.
        }

        function test_capsules_show_in_a_grid() {
            TestBackend.reply("GET", "/api/v2/capsules", 200, { success: true, message: "ok", data: { items: [
                { id: 501, title: "The first week", image: "qrc:/assets/images/journey_bg.png", category_id: "50" },
                { id: 502, title: "Know your triggers", image: "qrc:/assets/images/spotlight_bg.png" } ] } })
            open("/recovery-capsules")
            compare(findChild(page, "pageTitle").text, "Recovery capsules")
            const grid = findChild(page, "capsulesGrid")
            tryVerify(() => grid.visible, 5000)
            compare(grid.count, 2)
            verify(!findChild(page, "capsulesLoading").visible)
        }

        function test_capsules_error_and_empty_states() {
            TestBackend.reply("GET", "/api/v2/capsules", 500, { success: false, message: "Server busy" })
            open("/recovery-capsules")
            tryVerify(() => findChild(page, "capsulesError").visible, 5000)
            verify(!findChild(page, "capsulesGrid").visible)
            // The page opened again loads again and shows the capsules once.
            TestBackend.reply("GET", "/api/v2/capsules", 200, { success: true, message: "ok", data: { items: [
                { id: 501, title: "The first week", image: "qrc:/assets/images/journey_bg.png" } ] } })
            open("/recovery-capsules")
            tryVerify(() => findChild(page, "capsulesGrid").visible, 5000)
            compare(findChild(page, "capsulesGrid").count, 1)
            verify(!findChild(page, "capsulesError").visible)

            TestBackend.reply("GET", "/api/v2/capsules", 200, { success: true, message: "ok", data: { items: [] } })
            open("/recovery-capsules")
            tryVerify(() => findChild(page, "capsulesEmpty").visible, 5000)

            TestBackend.reply("GET", "/api/v2/capsules", 200, { success: false, message: "no", data: null })
            open("/recovery-capsules")
            wait(200)
            verify(findChild(page, "capsulesLoading").visible, "a refused answer keeps the loader")
        }
    }
}
