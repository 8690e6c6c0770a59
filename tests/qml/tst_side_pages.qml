import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest

// The side pages of the profile area, each loaded through its route with the test doubles
// and a fake back end.
Item {
    id: root
    width: 360
    height: 690
    LayoutMirroring.enabled: Localization.rightToLeft
    LayoutMirroring.childrenInherit: true

    Component { id: ratingComponent; RatingDialog {} }
    Component { id: moreComponent; MoreFeaturesPage {} }

    TestCase {
        id: tc
        name: "SidePages"
        when: windowShown

        property var page: null

        function item(id, title, read, type, modelId) {
            return { id: id, type: type, subtype: "post", title: title, read: read,
                     data: { body: "Body of " + title, model_id: modelId }, created_at: "2025-01-01 10:00" }
        }
        function inbox(count, hasMore) {
            const items = []
            for (let i = 0; i < count; ++i)
                items.push(item(100 + i, "Title " + i, i >= 2, i === 0 ? "comment" : "general", i === 0 ? "5" : null))
            return { success: true, message: "ok", data: { items: items,
                     paginate: { hasMore: hasMore, current: 1, total: 2, total_items: 12 } } }
        }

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
        function visibleText(item, text) {
            if (item.visible === false)
                return null
            if (item instanceof Text && item.text === text)
                return item
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i) {
                const found = visibleText(kids[i], text)
                if (found)
                    return found
            }
            if (item.contentItem) {
                const found = visibleText(item.contentItem, text)
                if (found)
                    return found
            }
            return null
        }
        function visibleNamed(name) {
            const found = findChild(page, name)
            return found !== null && found.visible
        }

        function init() {
            TestBackend.reset()
            TestBackend.setLanguage("ar")
            WidgetKit.language = "ar"
        }
        function cleanup() {
            page = null
            Router.goTo("/")
        }

        function test_inboxShowsEntriesAndLoadsTheNextPageAtTheEnd() {
            TestBackend.reply("GET", "/api/user/notifications", 200, inbox(10, true))
            open("/notifications")
            tryVerify(function() { return visibleNamed("notificationsList") })
            verify(visibleText(page, "الإشعارات"), "Arabic title")
            const list = findChild(page, "notificationsList")
            tryVerify(function() { return list.count === 10 })
            tryVerify(function() { return visibleText(list, "Title 0") !== null })
            compare(TestBackend.requestCount("GET", "/api/user/notifications"), 1)

            TestBackend.reply("GET", "/api/user/notifications", 200, {
                success: true, message: "ok", data: { items: [item(300, "Last", true, "general", null)], paginate: { hasMore: false } } })
            list.positionViewAtEnd()
            list.contentY = list.contentHeight + list.topMargin + list.bottomMargin - list.height + list.originY - list.topMargin
            tryVerify(function() { return list.count === 11 })
            compare(TestBackend.requestCount("GET", "/api/user/notifications"), 2)
        }

        // A first page too short to fill the page cannot be scrolled to its end: it used to
        // leave the next page unasked.
        function test_aShortFirstPageAsksForTheNextWithoutAScroll() {
            TestBackend.reply("GET", "/api/user/notifications", 200, inbox(2, true))
            open("/notifications")
            const list = findChild(page, "notificationsList")
            tryVerify(function() { return list.count === 2 })
            tryVerify(function() { return TestBackend.requestCount("GET", "/api/user/notifications") === 2 })
            // The same answer again changes nothing on the page, so nothing more is asked.
            wait(200)
            compare(TestBackend.requestCount("GET", "/api/user/notifications"), 2)
            compare(list.count, 2)
        }

        function test_pressOnAnInboxRowAsksTheRouter() {
            TestBackend.reply("GET", "/api/user/notifications", 200, inbox(3, false))
            TestBackend.reply("GET", "/api/user/notifications/100", 200, { success: true })
            open("/notifications")
            const list = findChild(page, "notificationsList")
            tryVerify(function() { return list.count === 3 })
            tryVerify(function() { return list.itemAtIndex(0) !== null && list.itemAtIndex(0).height > 0 })
            waitForRendering(page)
            mouseClick(list.itemAtIndex(0))
            tryCompare(Router, "location", "/single-post")
            tryVerify(function() { return TestBackend.requestCount("GET", "/api/user/notifications/100") === 1 })
        }

        function test_emptyInboxAndErrors() {
            TestBackend.reply("GET", "/api/user/notifications", 200, { success: true, message: "", data: { items: [] } })
            open("/notifications")
            tryVerify(function() { return visibleNamed("notificationsEmpty") })
            verify(visibleText(page, "لا يوجد إشعارات حاليا"))

            TestBackend.reply("GET", "/api/user/notifications", 500, { success: false, message: "Server is tired" })
            open("/notifications")
            tryVerify(function() { return visibleNamed("notificationsError") })
            verify(visibleText(page, "Server is tired"))

            // The page opened again loads the first page again.
            TestBackend.reply("GET", "/api/user/notifications", 200, inbox(3, false))
            open("/notifications")
            tryVerify(function() { return findChild(page, "notificationsList").count === 3 })
            verify(!visibleNamed("notificationsError"))
        }

        function test_supportShowsQuestionsAndTheContactTab() {
            TestBackend.setLanguage("en")
            TestBackend.reply("GET", "/api/v2/FAQ", 200, { success: true, message: "ok", data: { items: [
                { id: 1, question: "How does the counter work?", answer: "It counts clean days." },
                { id: 2, question: "Is my diary private?", answer: "Yes." } ] } })
            open("/support")
            verify(visibleText(page, "Support"))
            tryVerify(function() { return visibleText(page, "How does the counter work?") !== null })
            verify(!visibleText(page, "It counts clean days."), "answers start closed")
            waitForRendering(page)
            mouseClick(findChild(page, "faqHeader"))
            tryVerify(function() { return visibleText(page, "It counts clean days.") !== null })

            waitForRendering(page)
            mouseClick(findChild(page, "contactTab"))
            tryVerify(function() { return visibleNamed("contactView") })
            verify(visibleText(page, "Contact us now"))
        }

        function test_guestQuestions() {
            TestBackend.reply("GET", "/api/v2/FAQ", 200, { success: true, message: "ok", data: { items: [
                { id: 9, question: "كيف أسجل؟", answer: "اضغط تسجيل حساب جديد." } ] } })
            open("/guest-faqs")
            tryVerify(function() { return visibleText(page, "كيف أسجل؟") !== null })
            verify(visibleText(page, "الأسئلة الشائعة"))
        }

        function test_helpRouletteDrawsACard() {
            TestBackend.reply("GET", "/api/v2/card", 200, { success: true, message: "ok",
                                                          data: { id: 3, title: "Move now", content: "Walk for ten minutes." } })
            open("/help")
            verify(visibleText(page, "النجدة! شهوتي مرتفعة 😩"))
            verify(visibleText(page, "اسحب الآن"))
            compare(page.cubit.helpBullets.length, 4)
            waitForRendering(page)
            mouseClick(findChild(page, "rollButton"))
            tryVerify(function() { return !findChild(page, "rollButton").visible }, 2000, "the button hides")
            const dialog = findChild(page, "cardDialog")
            tryVerify(function() { return dialog.opened }, 6000)
            verify(visibleText(dialog.contentItem, "Move now"))
            verify(findChild(page, "rollButton").visible, "the button is back")
            mouseClick(findChild(dialog.contentItem, "cardOkButton"))
            tryVerify(function() { return !dialog.visible })
        }

        function test_invitationPage() {
            TestBackend.setLanguage("en")
            TestBackend.reply("GET", "/api/v2/user/invitations", 200, { success: true, message: "ok", data: {
                count: 2, target: 5, invitations: [ { id: 1, invitee_name: "Yousef Ali" }, { id: 2, invitee_name: "Mahmoud Hasan" } ] } })
            open("/invite-friends")
            tryVerify(function() { return visibleNamed("invitationsContent") })
            verify(findChild(page, "inviteLinkText").text.indexOf("/shares/invite/") > 0)
            verify(visibleText(page, "Copy Link"))
            verify(visibleNamed("shareButton_whatsapp"))
            waitForRendering(page)
            mouseClick(findChild(page, "invitedListButton"))
            const sheet = findChild(page, "invitedSheet")
            tryVerify(function() { return sheet.opened })
            verify(visibleText(sheet.contentItem, "Mahmoud Hasan"))
        }

        function test_invitationsErrorLoadsAgainWhenReopened() {
            TestBackend.reply("GET", "/api/v2/user/invitations", 500, { success: false, message: "Server is tired" })
            open("/invite-friends")
            tryVerify(function() { return visibleNamed("invitationsError") })
            verify(visibleText(page, "Server is tired"))

            TestBackend.reply("GET", "/api/v2/user/invitations", 200, { success: true, message: "ok", data: {
                count: 0, target: 5, invitations: [] } })
            open("/invite-friends")
            tryVerify(function() { return visibleNamed("invitationsContent") })
            verify(!visibleNamed("invitationsError"))
        }

        function test_invitationsSwitchedOff() {
            TestBackend.reply("GET", "/api/v2/user/invitations", 200, { success: true, message: "ok", data: {
                count: 3, invitations: [ { id: 1, invitee_name: "X" } ] } })
            open("/invite-friends")
            tryVerify(function() { return visibleNamed("invitationsDisabled") })
            verify(visibleText(page, "الدعوات متوقفه الآن"))
            verify(!visibleNamed("invitationsContent"))
        }

        function test_donationPageOffersThreeServices() {
            open("/donation")
            verify(visibleText(page, "تبرع لتامسل"))
            verify(visibleNamed("donate_patreon") && visibleNamed("donate_paypal") && visibleNamed("donate_stripe"))
        }

        function test_ratingDialog() {
            TestBackend.setLanguage("en")
            const dialog = createTemporaryObject(ratingComponent, root)
            dialog.open()
            tryVerify(function() { return dialog.opened })
            verify(visibleText(dialog.contentItem, "Your support makes a difference!"))
            mouseClick(findChild(dialog.contentItem, "rateNowButton"))
            verify(dialog.visible, "rating keeps the dialog open")
            mouseClick(findChild(dialog.contentItem, "remindLaterButton"))
            tryVerify(function() { return !dialog.visible })
        }

        // One entry, the pictures library.
        function test_moreFeaturesOpensThePictures() {
            page = createTemporaryObject(moreComponent, root, { width: root.width, height: root.height })
            verify(findChild(page, "recoveryGuideEntry") === null)
            verify(findChild(page, "recoveryCapsulesEntry") === null)
            Router.goTo("/")
            const entry = findChild(page, "picturesEntry")
            verify(entry !== null)
            verify(visibleText(entry, "الخلفيات"))
            mouseClick(entry)
            tryCompare(Router, "location", "/pictures")
        }

        // A failed load of the questions shows no message and leaves the list as it was.
        function test_failedQuestionsShowNoMessage() {
            const question = { success: true, message: "ok", data: { items: [
                { id: 1, question: "How does the counter work?", answer: "It counts clean days." } ] } }
            const cases = [["/support", function(cubit) { cubit.loadFAQs() }],
                           ["/guest-faqs", function(cubit) { cubit.loadGuestFAQs() }]]
            for (const c of cases) {
                TestBackend.reply("GET", "/api/v2/FAQ", 200, question)
                open(c[0])
                tryVerify(function() { return visibleText(page, "How does the counter work?") !== null }, 5000, c[0])
                TestBackend.reply("GET", "/api/v2/FAQ", 500, { success: false, message: "Server is tired" })
                const toasts = ViewTestSession.toasts().length
                c[1](page.faqCubit)
                tryVerify(function() { return page.faqCubit.loading })
                tryVerify(function() { return !page.faqCubit.loading })
                waitForRendering(page)
                verify(!visibleText(page, "Server is tired"), c[0])
                verify(visibleText(page, "How does the counter work?") !== null, c[0])
                compare(ViewTestSession.toasts().length, toasts, c[0])
            }
        }
    }
}
