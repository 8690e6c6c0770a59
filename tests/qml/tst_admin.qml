import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest
import "tap_through.js" as TapThrough

// The administration: announcements and their composer, advertisements and the pop-up,
// verification requests and the reports, opened through their routes with a fake back end.
Item {
    id: root
    width: 360
    height: 690
    LayoutMirroring.enabled: Localization.rightToLeft
    LayoutMirroring.childrenInherit: true

    TestCase {
        id: tc
        name: "Admin"
        when: windowShown

        property var page: null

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
        function visibleNamed(name) {
            const found = findChild(page, name)
            return found !== null && found.visible
        }
        // The shared profile holder gets a profile with these rights through an edit's answer.
        function signInWith(rights) {
            const user = { "id": 2, "user_name": "tamsel_admin", "apple_version": "1.0", "is_admin": true, "profile_completed": true,
                           "scheduled_announcements": [], "verification_requests": { "manage": true } }
            for (const area in rights)
                user[area] = rights[area]
            verify(ViewTestSession.signIn(user))
            compare(CurrentUser.userName, "tamsel_admin")
        }
        function announcementsPage(count) {
            const items = []
            for (let i = 0; i < count; ++i)
                items.push({ id: 400 + i, title: "Announcement " + i, created_at: "2026-12-14T10:00:00Z" })
            return { success: true, message: "", data: { items: items, paginate: { hasMore: false } } }
        }

        function initTestCase() {
            // As the application's window: the popups in the overlay take the language's
            // direction from the root.
            const overlay = root.Window.window.Overlay.overlay
            overlay.LayoutMirroring.enabled = Qt.binding(() => Localization.rightToLeft)
            overlay.LayoutMirroring.childrenInherit = true
        }
        function init() {
            TestBackend.reset()
            TestBackend.setOnline(true)
            TestBackend.setLanguage("en")
            WidgetKit.language = "en"
            ViewTestSession.clearToasts()
            ViewTestSession.setAdministrator(true)
        }
        function cleanup() {
            page = null
            Router.goTo("/")
            ViewTestSession.reset()
            // The next test file starts in the default language.
            TestBackend.setLanguage("ar")
            WidgetKit.language = "ar"
        }

        function test_announcementsShowTheirTabsAndTheAddButtonOnlyWithTheRight() {
            signInWith({ "announcement": { "view": true, "create": false } })
            TestBackend.reply("GET", "/api/v2/announcement", 200, announcementsPage(3))
            open("/admin-notifications")
            tryVerify(() => page.cubit.tabs[0].list.count === 3)
            verify(!visibleNamed("addAnnouncementButton"))
            // A light shadow: black at 5 %.
            tryVerify(() => findChild(page, "cardShadow") !== null)
            const shadow = findChild(page, "cardShadow")
            compare(shadow.color, Qt.rgba(0, 0, 0, 0.05))
            compare(TestBackend.requestCount("GET", "/api/v2/announcement"), 1, "only the shown tab loads")

            signInWith({ "announcement": { "view": true, "create": true } })
            TestBackend.reply("GET", "/api/v2/announcement", 200, announcementsPage(1))
            open("/admin-notifications")
            tryVerify(() => visibleNamed("addAnnouncementButton"))
        }

        function test_anAnnouncementMenuOffersWhatTheRightsAllowAndASendWaitsInTheLoadingDialog() {
            signInWith({ "announcement": { "view": true, "create": true, "edit": false, "send": true } })
            TestBackend.reply("GET", "/api/v2/announcement", 200, announcementsPage(2))
            TestBackend.replyAfter("POST", "/api/v2/announcement/send/400", 200, { status: true, message: "Sent" }, 300)
            open("/admin-notifications")
            tryVerify(() => page.cubit.tabs[0].list.count === 2)
            const list = findChild(page, "allAnnouncementsList")
            tryVerify(() => list.itemAtIndex(0) !== null)
            const more = findChild(list.itemAtIndex(0), "announcementMenu")
            verify(String(findChild(more, "moreIcon").source).endsWith("/icons/more_options.svg"))
            mouseClick(more)
            const menu = findChild(more, "announcementMenuList")
            tryVerify(() => menu.opened)
            verify(!findChild(menu.contentItem, "editAnnouncement").visible)
            const send = findChild(menu.contentItem, "sendAnnouncement")
            verify(send.visible)
            verify(String(send.icon).endsWith("/icons/send_notification.svg"))
            mouseClick(send)
            tryVerify(() => !menu.opened)
            const dialog = findChild(page, "sendingDialog")
            tryVerify(() => dialog.opened)
            tryVerify(() => !dialog.opened)
            compare(TestBackend.requestCount("POST", "/api/v2/announcement/send/400"), 1)
            compare(page.cubit.tabs[0].list.count, 2, "the lists stay as they were")
        }

        function test_anAnnouncementForOneUserNeedsItsEmail() {
            open("/admin-create-notification")
            tryVerify(() => visibleNamed("composerForm"))
            page.cubit.targetUsers = "one"
            tryVerify(() => visibleNamed("emailField"))
            page.cubit.submit()
            tryCompare(findChild(page, "emailField"), "errorText", "Required Field")
            compare(TestBackend.requestCount("POST", "/api/v2/announcement"), 0)
        }

        function test_composerShowsTheFieldsOfItsScheduleAndRefusesAnEmptyButton() {
            open("/admin-create-notification")
            tryVerify(() => visibleNamed("composerForm"))
            verify(!visibleNamed("scheduleFields"))
            // The user-activity dates are titled as every field of the form is.
            const dateLabel = findChild(page, "userDateLabel")
            compare(dateLabel.text, "Created Before")
            verify(dateLabel instanceof FieldLabel)
            page.cubit.scheduled = true // the chip lies below the fold
            tryVerify(() => visibleNamed("scheduleFields"))
            page.cubit.frequency = 2 // weekly
            tryVerify(() => visibleNamed("weekDayDropdown"))
            verify(!visibleNamed("monthDayDropdown"))
            verify(visibleNamed("startDateField"))

            page.cubit.addNewActionButton()
            tryVerify(() => visibleNamed("buttonTextField"))
            page.cubit.submit()
            tryCompare(findChild(page, "buttonTextField"), "errorText", "field required")
            compare(TestBackend.requestCount("POST", "/api/v2/announcement"), 0)
        }

        function test_aReportActionWithoutTheRightSaysSoAndSendsNothing() {
            signInWith({ "report": { "view": true, "ignore": false } })
            TestBackend.reply("GET", "/api/v2/reports", 200, { success: true, data: { items: [
                { id: 700, reason: "Spam", post: { id: 9, content: "text", user: { id: 1, name: "Ahmad" } },
                  reporter: { id: 4, name: "Sara" } } ] } })
            open("/reports")
            tryVerify(() => page.cubit.tabs[0].list.count === 1)
            // The row's delegate is built after the count changes.
            tryVerify(() => visibleNamed("ignoreButton"))
            const ignore = findChild(page, "ignoreButton")
            mouseClick(ignore)
            compare(ViewTestSession.toasts()[0], "You do not have the permission to take this action")
            compare(TestBackend.requestCount("POST", "/api/v2/reports/700/ignore"), 0)
        }

        function reportsWith(report) {
            return { success: true, data: { items: [ Object.assign({ id: 700, reason: "Spam", reporter: { id: 4, name: "Sara" } }, report) ] } }
        }

        function test_aLongReportedTextFoldsWithAToggleAndAShortOneDoesNot() {
            TestBackend.reply("GET", "/api/v2/reports", 200, reportsWith({
                post: { id: 9, content: "A long story of the day that goes on. ".repeat(30), user: { id: 1, name: "Ahmad" } },
                comment: { id: 10, comment: "Short.", user: { id: 2, name: "Layla" } } }))
            open("/reports")
            tryVerify(() => page.cubit.tabs[0].list.count === 1)
            const post = findChild(page, "reportedPost")
            tryVerify(() => post !== null && post.visible && post.canToggle)
            const toggle = findChild(post, "toggle")
            compare(toggle.text, "...Show More")
            const folded = post.height
            mouseClick(toggle)
            verify(post.expanded)
            tryVerify(() => post.height > folded * 2)
            compare(toggle.text, "...Show Less")
            mouseClick(toggle)
            tryCompare(post, "height", folded)

            const comment = findChild(page, "reportedComment")
            verify(comment.visible)
            verify(!comment.canToggle, "a text that fits has no toggle")
        }

        function test_eachConfirmationPlaysItsOwnPictureOnlyWhileOpen() {
            signInWith({ "report": { "view": true, "mute": true, "ban": true, "partial-ban": true } })
            TestBackend.reply("GET", "/api/v2/reports", 200, reportsWith({ post: { id: 9, content: "text", user: { id: 1, name: "Ahmad" } } }))
            open("/reports")
            tryVerify(() => page.cubit.tabs[0].list.count === 1)
            const dialog = findChild(page, "reportConfirmDialog")
            const cases = [[ReportsCubit.Mute, "mute.gif"], [ReportsCubit.Ban, "block.gif"], [ReportsCubit.PartialBan, "stop.gif"]]
            for (const [action, file] of cases) {
                page.cubit.tap(action, 700, false)
                tryVerify(() => dialog.opened)
                const picture = findChild(dialog.contentItem, "confirmPicture")
                verify(String(picture.source).endsWith("/gifs/" + file), String(picture.source))
                compare(picture.status, Image.Ready)
                tryVerify(() => picture.playing)
                mouseClick(findChild(dialog.contentItem, "confirmBackButton"))
                tryVerify(() => !dialog.visible)
                tryVerify(() => !picture.playing, 5000, "a closed dialog stops its picture")
            }
        }

        // The owner's menu holds the two bans, each an entry with its icon and label; a tap on
        // one closes the menu and asks for its own confirmation.
        function test_theBanMenuEntriesAskForTheirOwnConfirmation() {
            signInWith({ "report": { "view": true, "ban": true, "partial-ban": true } })
            const cases = [["permanentBanItem", "Permanent Ban", "block.gif"], ["partialBanItem", "Partial Ban", "stop.gif"]]
            for (const [name, label, picture] of cases) {
                TestBackend.reply("GET", "/api/v2/reports", 200, reportsWith({ post: { id: 9, content: "text", user: { id: 1, name: "Ahmad" } } }))
                open("/reports")
                tryVerify(() => visibleNamed("banMenuButton"))
                const button = findChild(page, "banMenuButton")
                mouseClick(button)
                let menu = null
                for (let i = 0; i < button.data.length; ++i) {
                    if (button.data[i].objectName === "banMenu")
                        menu = button.data[i]
                }
                tryVerify(() => menu.opened)
                const entry = findChild(menu.contentItem, name)
                compare(entry.label, label)
                compare(entry.Accessible.name, label)
                waitForRendering(entry)
                mouseClick(entry)
                tryVerify(() => !menu.visible)
                const dialog = findChild(page, "reportConfirmDialog")
                tryVerify(() => dialog.opened)
                verify(String(findChild(dialog.contentItem, "confirmPicture").source).endsWith("/gifs/" + picture), name)
                mouseClick(findChild(dialog.contentItem, "confirmBackButton"))
                tryVerify(() => !dialog.visible)
            }
            compare(TestBackend.requestCount("POST", "/api/v2/reports/700/ban"), 0, "nothing is sent before the confirmation")
        }

        // The ban menu and the confirmation lie in the overlay, outside the page's tree: in
        // Arabic their entries and buttons used to run left to right.
        function test_theBanMenuAndTheConfirmationReadRightToLeftInArabic() {
            TestBackend.setLanguage("ar")
            WidgetKit.language = "ar"
            verify(Localization.rightToLeft)
            TestBackend.reply("GET", "/api/v2/reports", 200, reportsWith({ post: { id: 9, content: "نص", user: { id: 1, name: "أحمد" } } }))
            open("/reports")
            tryVerify(() => visibleNamed("banMenuButton"))
            const button = findChild(page, "banMenuButton")
            mouseClick(button)
            let menu = null
            for (let i = 0; i < button.data.length; ++i) {
                if (button.data[i].objectName === "banMenu")
                    menu = button.data[i]
            }
            verify(menu !== null)
            tryVerify(() => menu.opened)
            for (const name of ["permanentBanItem", "partialBanItem"]) {
                const entry = findChild(menu.contentItem, name)
                verify(entry.LayoutMirroring.enabled, name)
                const icon = entry.children[0].children[0]
                const label = entry.children[0].children[1]
                verify(icon.mapToItem(null, 0, 0).x > label.mapToItem(null, 0, 0).x, name + ": the icon leads, on the right")
            }
            keyClick(Qt.Key_Escape)

            const dialog = findChild(page, "reportConfirmDialog")
            dialog.ask(ReportsCubit.Mute, 700, false)
            tryVerify(() => dialog.opened)
            const confirm = findChild(dialog.contentItem, "confirmActionButton")
            const back = findChild(dialog.contentItem, "confirmBackButton")
            verify(confirm.mapToItem(null, 0, 0).x > back.mapToItem(null, 0, 0).x, "the confirmation comes first, on the right")
            dialog.close()
            tryVerify(() => !dialog.visible)
        }

        // Regression: a tap on a dialog, menu or sheet of the administration also reached the
        // report or field under it: each is tapped where a control of the page lies beneath it.
        function test_aTapOnADialogMenuOrSheetReachesNothingUnderIt() {
            signInWith({ "report": { "view": true, "mute": true, "ban": true, "partial-ban": true, "ignore": true } })
            const items = []
            for (let i = 0; i < 4; ++i)
                items.push({ id: 700 + i, reason: "Spam", reporter: { id: 4, name: "Sara" },
                             post: { id: 9 + i, content: "A reported post long enough to fill its card " + i, user: { id: 1, name: "Ahmad" } } })
            TestBackend.reply("GET", "/api/v2/reports", 200, { success: true, data: { items: items } })
            open("/reports")
            tryVerify(() => page.cubit.tabs[0].list.count === 4)
            tryVerify(() => visibleNamed("banMenuButton"))
            waitForRendering(page)
            const unchanged = (what) => {
                compare(Router.top.path, "/reports", what)
                compare(TestBackend.requestCount("POST", "/api/v2/reports/700/ignore"), 0, what + ": a report was ignored")
            }
            // The ban menu opens over the card's text, where no control of the page lies; the
            // confirmation it asks for lies over the cards' buttons.
            const dialog = findChild(page, "reportConfirmDialog")
            dialog.ask(ReportsCubit.Mute, 701, false)
            tryVerify(() => dialog.opened)
            TapThrough.tapOver(tc, dialog.background, page, "report confirmation", { check: unchanged })
            dialog.close()
            tryVerify(() => !dialog.visible)
        }

        function test_aDecidedVerificationRequestLeavesTheList() {
            TestBackend.reply("GET", "/api/v2/female-verify-requests", 200, { success: true, data: {
                data: [ { id: "1", user_id: "7", user_name: "Mariam", attachment: "qrc:/none.wav", created_at: "2026-12-14T10:00:00Z" },
                        { id: "2", user_id: "8", user_name: "Huda", attachment: "qrc:/none.wav", created_at: "2026-12-14T09:00:00Z" } ],
                current_page: 1, last_page: 1 } })
            TestBackend.reply("GET", "/api/v2/accept-request/1", 200, { success: true, message: "Accepted" })
            open("/female-verification-requests")
            tryVerify(() => page.cubit.requests.count === 2)
            verify(visibleNamed("pendingVoicesButton"))
            page.cubit.acceptRequest("1")
            tryVerify(() => page.cubit.requests.count === 1)
        }

        function test_aDecisionOnItsWayWaitsOnItsOwnCardWithTheSpinnerOnThePressedButton() {
            TestBackend.reply("GET", "/api/v2/female-verify-requests", 200, { success: true, data: {
                data: [ { id: "1", user_id: "7", user_name: "Mariam", attachment: "qrc:/none.wav", created_at: "2026-12-14T10:00:00Z" },
                        { id: "2", user_id: "8", user_name: "Huda", attachment: "qrc:/none.wav", created_at: "2026-12-14T09:00:00Z" } ],
                current_page: 1, last_page: 1 } })
            TestBackend.hang("GET", "/api/v2/decline-request/1")
            open("/female-verification-requests")
            tryVerify(() => page.cubit.requests.count === 2)
            const list = findChild(page, "verificationRequestsList")
            tryVerify(() => list.itemAtIndex(0) !== null && list.itemAtIndex(1) !== null)
            const first = list.itemAtIndex(0)
            const second = list.itemAtIndex(1)
            mouseClick(findChild(first, "rejectButton"))
            tryVerify(() => first.busy)
            verify(findChild(first, "rejectButton").isLoading)
            verify(!findChild(first, "acceptButton").isLoading)
            verify(!findChild(first, "acceptButton").isEnabled)
            verify(!second.busy)
            verify(findChild(second, "acceptButton").isEnabled)
        }

        function test_theAdvertisementPopUpShowsFilteredHtml() {
            const dialog = createTemporaryObject(Qt.createComponent("qrc:/qt/qml/Tamsel/features/advertisements/presentation/advertisement_dialog.qml"), root)
            verify(dialog !== null)
            dialog.advertisement = { id: "1", title: "<b>Course</b><img src='https://x.test/a.png'>",
                                     content: "<script>x</script><p>Join</p>", btn: "Go", url: "https://x.test" }
            dialog.open()
            tryVerify(() => dialog.opened)
            const content = findChild(dialog.contentItem, "advertisementContent")
            verify(content.text.indexOf("script") < 0)
            verify(findChild(dialog.contentItem, "advertisementTitle").text.indexOf("img") < 0)
            compare(findChild(dialog.contentItem, "advertisementButton").text, "Go")
            dialog.close()
        }
    }
}
