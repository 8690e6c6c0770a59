import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.lottieqt
import Tamsel
import TamselTest
import "tap_through.js" as TapThrough

// The promises pages through their routes with canned answers: the feed, the composer and
// the moderators' queue.
Item {
    id: root
    width: 360
    height: 690

    TestCase {
        id: promisesTest
        name: "Promises"
        when: windowShown

        property var page: null

        function promise(id, anonymous) {
            return { id: id, content: "<b>promise " + id + "</b>", likes_count: 3, liked: false, bookmarked: false,
                     anonymous: anonymous, created_at: "2026-12-14T18:00:00Z", pinned: false,
                     user: { id: 5, name: "Omar Saleh", picture: "https://pics.test/omar.png", gender: "M" },
                     hashtags: [{ id: 2, hashtag: "FirstMonth", promises_num: 4 }] }
        }
        function feed(items) {
            return { success: true, data: { items: items, paginate: { hasMore: false } } }
        }
        // `over`: the page is pushed over that page, as a button of it opens it.
        function open(path, extra, over) {
            Router.goTo("/app-layout")
            if (over !== undefined) {
                Router.goTo(over)
                Router.pushWithCallback(path, extra === undefined ? null : extra, () => {})
            } else if (extra === undefined) {
                Router.goTo(path)
            } else {
                Router.goTo(path, extra)
            }
            const entry = Router.top
            compare(entry.path, path)
            const component = Qt.createComponent(entry.view)
            verify(component.status === Component.Ready, component.errorString())
            page = createTemporaryObject(component, root, Object.assign({ route: entry, width: root.width, height: root.height },
                                                                         entry.properties))
            verify(page !== null)
            return page
        }
        function texts(item, out) {
            if (item instanceof Text && item.visible)
                out.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                texts(item.children[i], out)
            return out
        }
        function init() {
            TestBackend.reset()
            TestBackend.setLanguage("en")
            WidgetKit.language = "en"
            ViewTestSession.clearToasts()
            ViewTestSession.setAdministrator(false)
        }
        function cleanup() {
            page = null
            Router.goTo("/")
            TestBackend.setLanguage("ar")
            WidgetKit.language = "ar"
        }

        function test_anonymousPromiseShowsNothingOfItsAuthor() {
            TestBackend.reply("GET", "/api/v2/stories", 200, feed([promise(1, true), promise(2, false)]))
            open("/promises")
            tryCompare(page.cubit.latest, "count", 2, 5000)
            const list = findChild(page, "promises0List")
            tryVerify(() => list.itemAtIndex(1) !== null, 3000)
            const anonymous = texts(list.itemAtIndex(0), [])
            verify(anonymous.indexOf("Anonymous") >= 0)
            verify(!anonymous.some(t => t.indexOf("Omar Saleh") >= 0), "no name of an anonymous author")
            // A member's name is shown as a paragraph of its own direction.
            verify(texts(list.itemAtIndex(1), []).indexOf("\u200E\u2068Omar Saleh\u2069") >= 0)
            compare(findChild(list.itemAtIndex(0), "promiseContent").textFormat, Text.PlainText)
        }

        // An author without a name reads "User Name" in both languages, as the forum's cards do.
        function test_anAuthorWithoutANameReadsUserName_data() {
            return [{ tag: "ar", language: "ar" }, { tag: "en", language: "en" }]
        }
        function test_anAuthorWithoutANameReadsUserName(data) {
            TestBackend.setLanguage(data.language)
            WidgetKit.language = data.language
            const nameless = promise(1, false)
            delete nameless.user.name
            TestBackend.reply("GET", "/api/v2/stories", 200, feed([nameless]))
            open("/promises")
            tryCompare(page.cubit.latest, "count", 1, 5000)
            const list = findChild(page, "promises0List")
            tryVerify(() => list.itemAtIndex(0) !== null, 3000)
            compare(findChild(list.itemAtIndex(0), "authorName").text, "User Name")
        }

        // An author who is no administrator shows the picture of his last shield; an
        // administrator reaches Pin through the card's "more" menu, and his long press lights the
        // text up and, let go, tells of the copy in the snack bar.
        function test_cardShowsTheShieldAndGivesAnAdministratorItsMenuAndCopy() {
            ViewTestSession.setAdministrator(true)
            const shielded = promise(1, false)
            shielded.user.last_shield_shown = 3
            TestBackend.reply("GET", "/api/v2/stories", 200, feed([shielded]))
            TestBackend.reply("POST", "/api/v2/stories/pin-posts", 200, { success: true, message: "pinned" })
            open("/promises")
            tryCompare(page.cubit.latest, "count", 1, 5000)
            const list = findChild(page, "promises0List")
            tryVerify(() => list.itemAtIndex(0) !== null, 3000)
            const card = list.itemAtIndex(0)
            const shield = findChild(card, "authorShield")
            verify(shield.visible)
            compare(String(shield.source), "qrc:/assets/shields/shield14.png")

            waitForRendering(card)
            mouseClick(findChild(card, "promiseOptions"))
            const menu = findChild(card, "promiseOptionsMenu")
            tryVerify(() => menu.opened, 3000)
            const pin = findChild(menu.contentItem, "pinButton")
            compare(pin.label, "Pin")
            mouseClick(pin)
            tryVerify(() => TestBackend.requestCount("POST", "/api/v2/stories/pin-posts") === 1, 3000)

            const text = findChild(card, "promiseContent")
            mousePress(text)
            wait(1000)
            mouseRelease(text)
            const snack = findChild(page, "promiseCopiedSnack")
            tryVerify(() => snack.opened, 3000)
            compare(snack.text, "Text Copied!")
        }

        // A hashtag's page lies over the feed's, whose page answers the holder's outcomes: a save
        // made on the hashtag's page is told once.
        function test_hashtagPageOverTheFeedTellsASaveOnce() {
            TestBackend.reply("GET", "/api/v2/stories", 200, feed([promise(1, false)]))
            const saved = promise(1, false)
            saved.bookmarked = true
            TestBackend.reply("POST", "/api/v2/stories/1/bookmark", 200, { success: true, message: "Saved", data: saved })
            const feedPage = open("/promises")
            tryCompare(feedPage.cubit.latest, "count", 1, 5000)
            Router.pushWithCallback("/hashtag-promises", { id: 2, hashtag: "FirstMonth", promisesNum: 4 }, () => {})
            const entry = Router.top
            compare(entry.path, "/hashtag-promises")
            const component = Qt.createComponent(entry.view)
            verify(component.status === Component.Ready, component.errorString())
            const tagPage = createTemporaryObject(component, root, Object.assign({ route: entry, width: root.width,
                                                                                  height: root.height }, entry.properties))
            tryCompare(tagPage.cubit.hashtagPromises, "count", 1, 5000)
            const list = findChild(tagPage, "promises4List")
            tryVerify(() => list.itemAtIndex(0) !== null, 3000)
            mouseClick(findChild(list.itemAtIndex(0), "bookmarkButton"))
            tryVerify(() => ViewTestSession.toasts().length > 0, 3000)
            wait(200)
            compare(ViewTestSession.toasts(), ["Saved"])
        }

        function test_likeFlipsAtOnceAndFollowsTheServer() {
            TestBackend.reply("GET", "/api/v2/stories", 200, feed([promise(1, false)]))
            const liked = promise(1, false)
            liked.liked = true
            liked.likes_count = 4
            TestBackend.reply("POST", "/api/v2/stories/1/like", 200, { success: true, data: liked })
            open("/promises")
            tryCompare(page.cubit.latest, "count", 1, 5000)
            const list = findChild(page, "promises0List")
            tryVerify(() => list.itemAtIndex(0) !== null, 3000)
            const card = list.itemAtIndex(0)
            mouseClick(findChild(card, "likeButton"))
            tryCompare(card, "liked", true, 3000)
            tryCompare(card, "likesCount", 4, 3000)
            compare(findChild(card, "likesCount").font.family, "Cairo")
            compare(TestBackend.requestCount("POST", "/api/v2/stories/1/like"), 1)
        }

        function test_sharedPromiseCarriesTheLogoOnlyInItsPicture() {
            TestBackend.reply("GET", "/api/v2/stories", 200, feed([promise(1, false)]))
            open("/promises")
            tryCompare(page.cubit.latest, "count", 1, 5000)
            const list = findChild(page, "promises0List")
            tryVerify(() => list.itemAtIndex(0) !== null, 3000)
            const card = list.itemAtIndex(0)
            const logo = findChild(card, "captureLogo")
            verify(!logo.visible, "no logo on the page")
            let logoInPicture = false
            logo.visibleChanged.connect(() => { if (logo.visible) logoInPicture = true })
            const tapped = Date.now()
            mouseClick(findChild(card, "shareButton"))
            tryVerify(() => page.shareDialog.opened && page.shareDialog.shareImage.hasImage, 5000)
            verify(logoInPicture, "the logo is drawn for the picture")
            verify(Date.now() - tapped >= 150, "the card shows the logo 150 ms before it is taken")
            verify(!logo.visible && !card.capturing, "and gone again")
            page.shareDialog.close()
        }

        // Regression: a tap on a dialog of the promises also reached the promise card under it
        // (its like, share, save or hashtag), and on the composer's dialogs and menu the button
        // under them.
        function test_aTapOnADialogOrMenuReachesNothingUnderIt() {
            const items = []
            for (let i = 1; i <= 6; ++i)
                items.push(promise(i, false))
            TestBackend.reply("GET", "/api/v2/stories", 200, feed(items))
            open("/promises")
            tryCompare(page.cubit.latest, "count", 6, 5000)
            const list = findChild(page, "promises0List")
            tryVerify(() => list.itemAtIndex(2) !== null, 3000)
            waitForRendering(page)
            const onPromises = (what) => {
                compare(Router.top.path, "/promises", what)
                compare(TestBackend.requestCount("POST", "/api/v2/stories/1/like"), 0, what + ": a like was sent")
            }
            const card = list.itemAtIndex(0)
            mouseClick(findChild(card, "shareButton"))
            tryVerify(() => page.shareDialog.opened && page.shareDialog.shareImage.hasImage, 5000)
            TapThrough.tapOver(promisesTest, page.shareDialog.background, page, "share dialog", { check: onPromises })
            page.shareDialog.close()
            tryVerify(() => !page.shareDialog.visible)
            const timer = findChild(page, "promiseTimerDialog")
            timer.openFor(new Date(Date.now() + 3600 * 1000))
            const closed = findChild(page, "postingClosedDialog")
            closed.open()
            for (const dialog of [closed, timer]) {
                tryVerify(() => dialog.opened)
                TapThrough.tapOver(promisesTest, dialog.background, page, dialog.objectName, { check: onPromises })
                dialog.close()
                tryVerify(() => !dialog.visible)
            }

            // The composer: the hashtags over its buttons.
            TestBackend.reply("GET", "/api/v2/hashtags", 200, { success: true, data: [
                { id: 2, hashtag: "FirstMonth", promises_num: 4 }, { id: 3, hashtag: "Patience", promises_num: 2 }] })
            open("/create-promises")
            waitForRendering(page)
            const onComposer = (what) => compare(Router.top.path, "/create-promises", what)
            const menu = findChild(page, "hashtagMenu")
            page.cubit.openHashtags()
            tryVerify(() => menu.opened)
            tryVerify(() => menu.count === 2)
            // A hashtag chosen: the menu closes on it, and nothing under it hears the tap.
            waitForRendering(menu.contentItem)
            TapThrough.tapOver(promisesTest, menu.itemAt(0), page, "hashtag", { ownControls: true, popupsChange: true, check: onComposer })
            tryVerify(() => !menu.visible)
            compare(page.cubit.selectedHashtag.hashtag, "FirstMonth")
        }

        // The heart assets are white: untinted, the like button vanished on the light card.
        function test_heartIsVisibleOnTheLightCard() {
            const liked = promise(2, false)
            liked.liked = true
            TestBackend.reply("GET", "/api/v2/stories", 200, feed([promise(1, false), liked]))
            open("/promises")
            tryCompare(page.cubit.latest, "count", 2, 5000)
            const list = findChild(page, "promises0List")
            tryVerify(() => list.itemAtIndex(1) !== null, 3000)
            for (let i = 0; i < 2; ++i) {
                const heart = findChild(list.itemAtIndex(i), "likeHeart")
                verify(heart.tinted, "row " + i)
                verify(!Qt.colorEqual(heart.tint, "white") && !Qt.colorEqual(heart.tint, list.itemAtIndex(i).color), "row " + i)
            }
        }

        // "Most Liked" and "My Promises" lost their ends on a phone's width.
        function test_tabLabelsAreWholeOnAPhone_data() {
            return [{ tag: "English", language: "en" }, { tag: "Arabic", language: "ar" }]
        }
        function test_tabLabelsAreWholeOnAPhone(data) {
            TestBackend.setLanguage(data.language)
            WidgetKit.language = data.language
            TestBackend.reply("GET", "/api/v2/stories", 200, feed([]))
            open("/promises")
            waitForRendering(page)
            for (let i = 0; i < 4; ++i) {
                const label = findChild(page, "promisesTab" + i).contentItem
                verify(!label.truncated, label.text)
            }
        }

        // Regression: each visit to a tab asked its list again (the next page, before the list
        // had been scrolled to its end), and the saved tab started over on every visit.
        function test_tabsLoadOnceAndPageOnlyAtTheirEnd() {
            const items = []
            for (let i = 1; i <= 10; ++i)
                items.push(promise(i, false))
            TestBackend.reply("GET", "/api/v2/stories", 200,
                              { success: true, data: { items: items, paginate: { hasMore: true } } })
            open("/promises")
            tryCompare(page.cubit.latest, "count", 10, 5000)
            wait(300)
            compare(TestBackend.requestCount("GET", "/api/v2/stories"), 1, "one page while the list is not at its end")
            for (const tab of [1, 0, 1, 3, 0, 3, 2, 0]) {
                mouseClick(findChild(page, "promisesTab" + tab))
                wait(150)
            }
            // latest, most liked, saved and mine: one request each, whatever the visits.
            compare(TestBackend.requestCount("GET", "/api/v2/stories"), 4)
            const list = findChild(page, "promises0List")
            verify(list.contentHeight > list.height, "the first page fills the view")
            // The next page holds other promises (a promise already listed is not listed twice).
            const more = []
            for (let i = 11; i <= 20; ++i)
                more.push(promise(i, false))
            TestBackend.reply("GET", "/api/v2/stories", 200,
                              { success: true, data: { items: more, paginate: { hasMore: false } } })
            list.positionViewAtEnd()
            tryCompare(page.cubit.latest, "count", 20, 5000)
            compare(TestBackend.requestCount("GET", "/api/v2/stories"), 5, "the next page at the end of the list")
        }

        // While the first page loads a thin bar runs along the top; an empty tab shows the empty
        // picture and can still be pulled to load again.
        function test_emptyTabShowsItsPictureAndIsPulledToLoadAgain() {
            TestBackend.replyAfter("GET", "/api/v2/stories", 200, feed([]), 300)
            open("/promises")
            const bar = findChild(page, "promises0FirstLoad")
            tryVerify(() => bar.visible, 3000)
            verify(!findChild(page, "promises0Loading").visible, "no round loader in the page's middle")
            const area = findChild(page, "promises0EmptyArea")
            tryVerify(() => area.visible, 5000)
            verify(!bar.visible)
            verify(findChild(area, "promises0NoData").visible)
            compare(TestBackend.requestCount("GET", "/api/v2/stories"), 1)
            TestBackend.reply("GET", "/api/v2/stories", 200, feed([promise(1, false)]))
            waitForRendering(page)
            mouseDrag(area, area.width / 2, 40, 0, 300, Qt.LeftButton, Qt.NoModifier, 20)
            tryCompare(page.cubit.latest, "count", 1, 5000)
            compare(TestBackend.requestCount("GET", "/api/v2/stories"), 2)
        }

        // The system's back runs the composer's leave check: with text it asks first.
        function test_systemBackAsksBeforeLeavingTheComposer() {
            open("/create-promises", undefined, "/promises")
            page.cubit.text = "half a promise"
            page.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            const leave = findChild(page, "leaveDialog")
            tryVerify(() => leave.opened, 3000)
            compare(Router.top.path, "/create-promises")
            leave.close()
            tryVerify(() => !leave.visible)
            page.cubit.text = ""
            page.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            tryCompare(Router.top, "path", "/promises", 3000)
        }

        function test_closedPostingShowsTheNoticeWithoutARequest() {
            ViewTestSession.setCanSendStory(false)
            TestBackend.reply("GET", "/api/v2/stories", 200, feed([]))
            open("/promises")
            mouseClick(findChild(page, "addPromiseButton"))
            compare(TestBackend.requestCount("GET", "/api/v2/story-remaining-time"), 0)
            // The notice shows the lock with its key.
            const notice = findChild(page, "postingClosedDialog")
            tryVerify(() => notice.opened, 3000)
            const animation = findChild(notice.contentItem, "dialogAnimation")
            tryVerify(() => animation !== null && animation.status === LottieAnimation.Ready, 3000)
            compare(String(animation.source), "qrc:/assets/lottie/lock_and_key.json")
            notice.close()
        }

        function test_composerSendsOnlyWithText() {
            verify(ViewTestSession.signIn({ "id": 4, "user_name": "omar_s", "name": "Omar Saleh", "apple_version": "4.6",
                                            "users_questions": { "age": 30 } }))
            open("/create-promises")
            tryCompare(findChild(findChild(page, "hashtagIcon"), "svgImage"), "status", Image.Ready, 3000)
            verify(texts(page, []).indexOf("Omar Saleh") >= 0, "the author line carries the profile's name")
            const send = findChild(page, "sendPromiseButton")
            verify(!send.isEnabled)
            page.cubit.text = " "
            verify(send.isEnabled, "a space counts")
            page.cubit.anonymous = true
            const names = texts(page, [])
            verify(names.indexOf("Anonymous") >= 0, "the author line turns anonymous at once")
            verify(names.indexOf("Omar Saleh") < 0)
            // The lines are spaced at 1.5 times their height, also those typed after.
            const area = findChild(page, "promiseTextArea")
            area.text = "one"
            const single = area.contentHeight
            area.forceActiveFocus()
            area.cursorPosition = area.length
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_T)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_U)
            compare(area.lineCount, 3)
            const metrics = Qt.createQmlObject("import QtQuick; FontMetrics {}", area)
            metrics.font = area.font
            fuzzyCompare(area.contentHeight - single, 2 * 1.5 * metrics.height, 3)
        }

        // A promise sent for review closes the composer at once; the feed's page tells of it.
        function test_sentPromiseClosesTheComposer() {
            TestBackend.reply("POST", "/api/v2/stories", 200, { success: true, message: "ok" })
            open("/create-promises", undefined, "/promises")
            const feed = page.feed
            verify(feed !== null)
            let told = 0
            const tell = () => { ++told }
            feed.sentForReview.connect(tell)
            page.cubit.text = "I will keep going"
            const send = findChild(page, "sendPromiseButton")
            verify(send.isEnabled)
            send.tap()
            tryVerify(() => TestBackend.requestCount("POST", "/api/v2/stories") === 1, 3000)
            tryVerify(() => told === 1, 5000)
            tryCompare(Router.top, "path", "/promises", 5000)
            feed.sentForReview.disconnect(tell)
        }

        // The shared profile holder gets a moderator who may accept promises but not reject them.
        function signInModerator() {
            verify(ViewTestSession.signIn({
                "id": 3, "user_name": "promise_moderator", "apple_version": "4.6", "is_admin": true,
                "users_questions": { "age": 30 }, "community_story": { "approve": true, "reject": false } }))
            compare(CurrentUser.userName, "promise_moderator")
        }

        function test_moderationButtonsFollowTheRights() {
            ViewTestSession.setAdministrator(true)
            signInModerator()
            TestBackend.reply("GET", "/api/v2/stories", 200, feed([promise(7, false)]))
            open("/promises-admin")
            tryCompare(page.cubit.males, "count", 1, 5000)
            const list = findChild(page, "pendingMalesList")
            tryVerify(() => list.itemAtIndex(0) !== null, 3000)
            const accept = findChild(list.itemAtIndex(0), "acceptPromise7")
            const reject = findChild(list.itemAtIndex(0), "rejectPromise7")
            compare(accept.visible, true)
            compare(reject.visible, false)
        }

        function test_genderTabsShowTheirDrawings() {
            ViewTestSession.setAdministrator(true)
            TestBackend.reply("GET", "/api/v2/stories", 200, feed([]))
            open("/promises-admin")
            for (const i of [0, 1]) {
                const picture = findChild(findChild(page, "genderTabIcon" + i), "svgImage")
                tryCompare(picture, "status", Image.Ready, 3000)
            }
            // No promise waiting: the empty picture over "No promises sent".
            const empty = findChild(page, "pendingMalesEmpty")
            tryVerify(() => empty.visible, 5000)
            const emptyPicture = findChild(empty, "svgImage")
            compare(emptyPicture.source.toString().indexOf("empty_pending_promises.svg") >= 0, true)
            tryCompare(emptyPicture, "status", Image.Ready, 3000)
        }
    }
}
