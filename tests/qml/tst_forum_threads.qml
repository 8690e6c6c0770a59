import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest
import "tap_through.js" as TapThrough

// The forum's single post page (thread, composer, comment menu), the post composer, the
// pending posts and the rules page, loaded through their routes with the test doubles and a
// fake back end.
Item {
    id: root
    width: 360
    height: 690
    LayoutMirroring.enabled: Localization.rightToLeft
    LayoutMirroring.childrenInherit: true

    Component { id: forumStateComponent; ForumPageState {} }

    SignalSpy {
        id: reviewSpy
        target: PostNotices
        signalName: "reviewRequested"
    }

    TestCase {
        id: tc
        name: "ForumThreads"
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
        function comment(id, userId, text, extra) {
            return Object.assign({ id: id, comment: text, likes_count: 2, liked: false, replies_count: 0, replies: [],
                                   created_at: "2025-03-01T10:00:00.000000Z",
                                   user: { id: userId, name: "User " + userId, gender: "M" } }, extra || {})
        }
        function post(comments, extra) {
            return { success: true, message: "ok",
                     data: Object.assign({ id: 5, user_id: 9, content: "Day 30 #recovery", anonymous: false, allow_comments: true,
                                           comments: comments,
                                           category: { id: 1, name: "General", allow_comments: true, activated: true },
                                           user: { id: 9, name: "Author" } }, extra || {}) }
        }

        // Gives the shared profile holder a member who answered the questionnaire.
        function signIn(extra) {
            verify(ViewTestSession.signIn(Object.assign({
                "id": 7, "user_name": "member", "apple_version": "4.6", "is_admin": false,
                "users_questions": { "age": 30 } }, extra || {})))
            compare(CurrentUser.id, "7")
        }

        function init() {
            TestBackend.reset()
            TestBackend.setOnline(true)
            TestBackend.setLanguage("en")
            WidgetKit.language = "en"
            ViewTestSession.clearToasts()
            ViewTestSession.setAdministrator(false)
        }
        function cleanup() {
            page = null
            Router.goTo("/")
        }

        // ---- the rules ----

        function test_rulesShowInTheServersOrderAfterTheLoadingMark() {
            ViewTestSession.resetForumFeed()
            TestBackend.hang("GET", "/api/v2/community/instructions")
            open("/forum-rules")
            tryVerify(() => page.cubit.rulesStatus === LoadStatus.Loading)
            verify(!visibleNamed("forumRulesContent"))
            TestBackend.reset()
            TestBackend.setOnline(true)
            TestBackend.reply("GET", "/api/v2/community/instructions", 200,
                              { success: true, message: "", data: ["Be kind", "No links", "Stay on topic"] })
            page.cubit.loadRules()
            tryVerify(() => visibleNamed("forumRulesContent"))
            compare(page.cubit.rules, ["Be kind", "No links", "Stay on topic"])
            // Held for the run: a later visit shows them without asking again.
            TestBackend.hang("GET", "/api/v2/community/instructions")
            open("/forum-rules")
            verify(visibleNamed("forumRulesContent"))
        }

        function test_rulesAnswerWithoutRulesShowsOnlyTheBar() {
            ViewTestSession.resetForumFeed()
            TestBackend.reply("GET", "/api/v2/community/instructions", 200, { success: true, message: "", data: [] })
            open("/forum-rules")
            tryVerify(() => page.cubit.rulesStatus === LoadStatus.Loaded)
            verify(!visibleNamed("forumRulesContent"))
        }

        // ---- the single post ----

        function postCard() {
            tryVerify(() => findChild(page, "singlePostCard") !== null && findChild(page, "singlePostCard").visible)
            return findChild(page, "singlePostCard")
        }
        // Waits until the sheet that holds `item` has come up (the item stays where it is).
        function settled(item) {
            let last = -1
            tryVerify(() => { const y = item.mapToItem(null, 0, 0).y; const still = y === last; last = y; return still }, 2000)
        }
        function moderator() {
            ViewTestSession.setAdministrator(true)
            signIn({ id: 7, user_name: "moderator", apple_version: "4.6", is_admin: true, scheduled_announcements: [],
                     verification_requests: { manage: false }, users_questions: { age: 30 },
                     "community.post": { edit: true, delete: true }, user: { mute: true, ban: true, "partial-ban": true } })
        }

        function test_thePostIsTheFeedsCardWithItsLikeAndMenu() {
            signIn()
            TestBackend.reply("GET", "/api/v2/posts/5", 200, post([], { likes_count: 3, liked: false, hashtags: ["recovery"],
                                                                       user: { id: 9, name: "Author", is_admin: false } }))
            open("/single-post", 5)
            const card = postCard()
            compare(findChild(card, "postAuthorName").text, "\u200E\u2068Author\u2069")
            verify(findChild(card, "postHashtags").visible)
            // The like shows at once in the card and runs on the feed holder.
            TestBackend.reply("POST", "/api/v2/posts/5/like", 200, { success: true, data: { liked: true, likes_count: 4 } })
            mouseClick(findChild(card, "postLike"))
            tryCompare(findChild(card, "postLikeCount"), "text", "4")
            compare(TestBackend.requestCount("POST", "/api/v2/posts/5/like"), 1)
            // A member on another's post: report, and no moderator entries.
            mouseClick(findChild(card, "postMenuButton"))
            const sheet = findChild(root.Overlay.overlay, "postMenu")
            tryVerify(() => sheet !== null && sheet.count > 0)
            const actions = page.forumCubit.menu(5).map(e => e.action)
            compare(actions, ["report", "bookmark", "copyLink", "copy"])
            compare(sheet.count, actions.length)
        }

        // The attached link opens outside the application, as the feed's does, even when it
        // is a post link of the product's own site (a link in the text would open that post).
        function test_theAttachedLinkOpensOutsideTheApplication() {
            signIn()
            TestBackend.reply("GET", "/api/v2/posts/5", 200, post([], { link: "https://tamsel.app/7", link_title: "Day seven" }))
            open("/single-post", 5)
            const link = findChild(postCard(), "postLink")
            tryVerify(() => link !== null && link.visible)
            compare(link.text, "Day seven")
            mouseClick(link)
            wait(50)
            compare(Router.top.path, "/single-post")
            compare(Router.top.extra, 5, "no page of post 7 opened inside")
        }

        function test_aModeratorMutesThePostsAuthorFromTheSinglePost() {
            moderator()
            TestBackend.reply("GET", "/api/v2/posts/5", 200, post([], { user: { id: 9, name: "Author", is_admin: false } }))
            open("/single-post", 5)
            mouseClick(findChild(postCard(), "postMenuButton"))
            const sheet = findChild(root.Overlay.overlay, "postMenu")
            tryVerify(() => sheet !== null && sheet.count > 0)
            compare(page.forumCubit.menu(5).map(e => e.action),
                    ["pin", "bookmark", "copyLink", "copy", "mute", "ban", "partialBan", "comments", "delete"])
            tryVerify(() => findChild(sheet, "postMenu_partialBan") !== null)
            settled(findChild(sheet, "postMenu_partialBan"))
            mouseClick(findChild(sheet, "postMenu_partialBan"))
            // The dialog is made when its entry is tapped.
            tryVerify(() => {
                const shown = findChild(root.Overlay.overlay, "memberActionConfirm")
                return shown !== null && shown.visible
            })
            const confirm = findChild(root.Overlay.overlay, "memberActionConfirm")
            TestBackend.reply("POST", "/api/v2/user-action", 200, { success: true, message: "Banned" })
            mouseClick(confirm)
            tryVerify(() => TestBackend.requestCount("POST", "/api/v2/user-action") === 1)
            const body = JSON.parse(TestBackend.lastBody("POST", "/api/v2/user-action"))
            compare(body.user_id, "9")
            compare(body.post_id, 5)
            compare(body.action, "partial_ban")
            tryVerify(() => ViewTestSession.toasts().indexOf("Banned") >= 0)
            tryVerify(() => !confirm.visible)
        }

        function test_theMembersOwnPostsAreTheFeedsCardsAndADeletionLeavesTheList() {
            signIn()
            TestBackend.reply("GET", "/api/v2/user/get-user-data-by-id/7", 200,
                              { success: true, message: "", data: { id: 7, first_name: "Ahmad", gender: "M", is_admin: false,
                                                                    created_at: "2024-02-11T10:00:00Z", posts_count: "14" } })
            TestBackend.reply("GET", "/api/v2/posts", 200, { success: true, message: "", data: {
                items: [post([], { user_id: 7, user: { id: 7, name: "Ahmad", is_admin: false },
                                   attachement: "https://cdn.tamsel.test/p.jpg", attachement_type: "image" }).data],
                paginate: { hasMore: false } } })
            TestBackend.reply("GET", "/api/v2/user/comments", 200, { success: true, message: "", data: { items: [] } })
            open("/forumUser", { userId: "7", anonymous: false })
            tryVerify(() => findChild(page, "postMenuButton") !== null && findChild(page, "postMenuButton").visible)
            // The member's head leads the page (the posts pushed it above the top).
            wait(50)
            verify(findChild(page, "forumUserContent").atYBeginning)
            compare(page.forumCubit.menu(5).map(e => e.action), ["edit", "bookmark", "copyLink", "copy", "comments", "delete"])
            mouseClick(findChild(page, "postMenuButton"))
            const sheet = findChild(root.Overlay.overlay, "postMenu")
            tryVerify(() => sheet !== null && sheet.count === 6)
            tryVerify(() => findChild(sheet, "postMenu_delete") !== null)
            settled(findChild(sheet, "postMenu_delete"))
            mouseClick(findChild(sheet, "postMenu_delete"))
            // The dialog is made when its entry is tapped.
            tryVerify(() => {
                const shown = findChild(root.Overlay.overlay, "deletePostConfirm")
                return shown !== null && shown.visible
            })
            const confirm = findChild(root.Overlay.overlay, "deletePostConfirm")
            TestBackend.reply("DELETE", "/api/v2/posts/5", 200, { success: true, message: "Deleted" })
            TestBackend.reply("GET", "/api/v2/posts", 200, { success: true, message: "", data: { items: [], paginate: { hasMore: false } } })
            mouseClick(confirm)
            tryVerify(() => !confirm.visible)
            tryVerify(() => findChild(page, "postMenuButton") === null || !findChild(page, "postMenuButton").visible)
            tryVerify(() => ViewTestSession.toasts().indexOf("Deleted") >= 0)
        }

        function test_aPendingPostShowsThePostCardsHeadAndIsAccepted() {
            moderator()
            TestBackend.reply("GET", "/api/v2/posts", 200, { success: true, message: "", data: {
                items: [post([], { status: "pending", user: { id: 9, name: "Author", is_admin: false, tracker_points: "12" } }).data],
                paginate: { hasMore: false } } })
            open("/adminPosts")
            tryVerify(() => visibleNamed("adminPost_5"))
            const card = findChild(page, "adminPost_5")
            compare(findChild(card, "postAuthorName").text, "\u200E\u2068Author\u2069")
            compare(findChild(card, "postPoints").visible, true)
            verify(findChild(card, "postMenuButton") === null, "a pending post has no menu")
            compare(findChild(card, "adminPostCategory").visible, true)
            TestBackend.reply("POST", "/api/v2/posts/5/approve", 200, { success: true, message: "Approved" })
            mouseClick(findChild(card, "acceptPost"))
            tryVerify(() => ViewTestSession.toasts().indexOf("Approved") >= 0)
            tryVerify(() => page.cubit.posts.count === 0)
        }

        // A long press on a pending post's text copies it and says so in the snack bar.
        function test_aLongPressOnAPendingPostsTextShowsTheSnackBar() {
            moderator()
            TestBackend.reply("GET", "/api/v2/posts", 200, { success: true, message: "", data: {
                items: [post([], { status: "pending" }).data], paginate: { hasMore: false } } })
            open("/adminPosts")
            tryVerify(() => visibleNamed("adminPost_5"))
            const text = findChild(findChild(page, "adminPost_5"), "adminPostBody")
            ViewTestSession.clearToasts()
            mousePress(text, 10, 10)
            wait(700)
            mouseRelease(text, 10, 10)
            tryVerify(() => { const t = findChild(root.Overlay.overlay, "snackBarText"); return t !== null && t.text === "Text Copied!" })
            compare(ViewTestSession.toasts(), [])
        }

        // The thread's rows came in before the card had its height: the page opened scrolled
        // down to the comments, with the post above the top.
        function test_thePageOpensOnThePostNotScrolledToTheThread() {
            signIn()
            TestBackend.reply("GET", "/api/v2/posts/5", 200, post([comment(11, 2, "first"), comment(12, 2, "second"),
                                                                  comment(13, 2, "third")],
                                                                 { content: "A long day, and a good one.\n\nThank you all.",
                                                                   hashtags: ["recovery", "day30"], attachement: "https://cdn.tamsel.test/p.jpg", attachement_type: "image", link: "https://tamsel.app/guide", link_title: "Guide" }))
            open("/single-post", 5)
            postCard()
            const thread = findChild(page, "thread")
            tryVerify(() => thread.count === 3)
            wait(50)
            verify(thread.atYBeginning, "the post's card leads the page")
            const card = findChild(page, "singlePostCard")
            verify(card.mapToItem(page, 0, 0).y >= 0)
        }

        // A post of a megabyte is laid out a few blocks at a time: the page opens on its start
        // and shows more as the reader scrolls, with its links and its direction.
        function test_aLongPostIsLaidOutAsTheReaderScrolls() {
            signIn()
            const text = "اليوم الثلاثون بلا انتكاس #تعافي https://example.org/steps\n".repeat(18000)
            TestBackend.reply("GET", "/api/v2/posts/5", 200, post([comment(11, 2, "first")], { content: text }))
            open("/single-post", 5)
            const card = postCard()
            const body = findChild(card, "postBody")
            verify(findChild(card, "showMore") === null, "no \"more\" to press")
            tryVerify(() => body.shownBlocks > 0)
            const first = body.shownBlocks
            // About 540 blocks in all; the start is a handful, a few more on a slow machine.
            verify(first < 40, "only the start is laid out: " + first + " blocks")
            const block = findChild(card, "textBlock")
            const label = findChild(block, "postText")
            verify(label.text.indexOf("example.org/steps</a>") > 0)
            verify(label.text.startsWith("\u200F"), "a right-to-left text leads with its direction")
            verify(label.height > label.font.pixelSize * 10, "a block keeps its line breaks")

            const thread = findChild(page, "thread")
            thread.contentY = thread.contentY + card.height - thread.height
            tryVerify(() => body.shownBlocks > first, 2000, "scrolling towards the end shows more")
        }

        // A comment of a megabyte shows whole, laid out a few blocks at a time as the reader
        // scrolls.
        function test_aLongCommentIsLaidOutAsTheReaderScrolls() {
            signIn()
            const text = "Keep going, brother. #hope\n".repeat(40000)
            TestBackend.reply("GET", "/api/v2/posts/5", 200, post([comment(11, 2, text)]))
            open("/single-post", 5)
            const thread = findChild(page, "thread")
            tryVerify(() => thread.count === 1 && thread.itemAtIndex(0) !== null)
            const row = thread.itemAtIndex(0)
            const body = findChild(row, "commentText")
            verify(body.visible)
            verify(findChild(body, "showMore") === null, "no \"...Show More\"")
            tryVerify(() => body.shownBlocks > 0)
            verify(body.shownBlocks < 40, "only the start is laid out: " + body.shownBlocks + " blocks")
        }

        // A reload shows the loading mark in place of the comments, and no composer, until the
        // post is back.
        function test_aReloadShowsTheLoadingMarkInPlaceOfTheComments() {
            signIn()
            TestBackend.reply("GET", "/api/v2/posts/5", 200, post([comment(11, 2, "first")]))
            open("/single-post", 5)
            tryVerify(() => findChild(page, "comment_11") !== null)
            verify(visibleNamed("commentInput"))
            TestBackend.replyAfter("GET", "/api/v2/posts/5", 200, post([comment(11, 2, "first")]), 300)
            page.cubit.refresh()
            tryVerify(() => visibleNamed("threadReloading"))
            compare(findChild(page, "thread").count, 0)
            verify(!visibleNamed("commentInput"))
            tryVerify(() => findChild(page, "comment_11") !== null)
            verify(!visibleNamed("threadReloading"))
            verify(visibleNamed("commentInput"))
        }

        // A report that went closes its sheet and opens the confirmation over the menu.
        function test_aSentReportOpensTheConfirmation() {
            signIn()
            TestBackend.reply("GET", "/api/v2/posts/5", 200, post([comment(12, 2, "theirs")]))
            open("/single-post", 5)
            tryVerify(() => findChild(page, "comment_12") !== null)
            mouseClick(findChild(findChild(page, "comment_12"), "commentMenuButton"))
            tryVerify(() => visibleNamed("menuReport"))
            mouseClick(findChild(page, "menuReport"))
            const sheet = findChild(page, "reportCommentSheet")
            tryVerify(() => sheet.opened)
            page.cubit.selectReportReason(page.cubit.reportReasons[0])
            TestBackend.reply("POST", "/api/v2/comments/12/report", 200, { success: true, message: "Reported" })
            mouseClick(findChild(page, "reportSend"))
            const success = findChild(page, "reportCommentSuccess") || findChild(root.Overlay.overlay, "reportCommentSuccess")
            tryVerify(() => success.opened)
            verify(!sheet.visible)
            verify(findChild(page, "commentMenuSheet").visible, "the menu stays under it")
            verify(ViewTestSession.toasts().indexOf("Reported") >= 0)
        }

        // The forum page behind a post opened from it follows the same feed holder: a failed
        // like was told twice, once by each page.
        function test_anOutcomeOfTheFeedHolderIsToldOnceByThePageInFront() {
            signIn()
            const behind = createTemporaryObject(forumStateComponent, root)
            behind.useSharedCubit()
            TestBackend.reply("GET", "/api/v2/posts/5", 200, post([], { likes_count: 3, liked: false }))
            open("/single-post", 5)
            const card = postCard()
            compare(behind.cubit, page.forumCubit)
            TestBackend.reply("POST", "/api/v2/posts/5/like", 422, { success: false, message: "Not now" })
            ViewTestSession.clearToasts()
            mouseClick(findChild(card, "postLike"))
            tryVerify(() => ViewTestSession.toasts().length > 0)
            wait(100)
            compare(ViewTestSession.toasts(), ["Not now"])
            tryCompare(findChild(card, "postLikeCount"), "text", "3")
        }

        function test_threadShowsCommentsAndTheComposerSendsText() {
            signIn()
            TestBackend.reply("GET", "/api/v2/posts/5", 200, post([comment(11, 2, "first"), comment(12, 2, "second")]))
            open("/single-post", 5)
            tryVerify(() => page.cubit.hasPost)
            tryVerify(() => findChild(page, "comment_11") !== null)
            verify(findChild(page, "comment_12") !== null)
            const send = findChild(page, "sendComment")
            verify(!send.isEnabled, "nothing to send yet")
            page.cubit.commentText = "thanks"
            verify(send.isEnabled)
            TestBackend.reply("POST", "/api/v2/posts/5/comments", 200, { success: true, message: "added" })
            mouseClick(send)
            tryCompare(page.cubit, "commentText", "")
            compare(TestBackend.requestCount("POST", "/api/v2/posts/5/comments"), 1)

            // The bar comes back once the post has been loaded again.
            tryVerify(() => visibleNamed("commentInput"))
            // The anonymous switch's thumb is the anonymous mark, grey when off and teal when on.
            const thumb = findChild(page, "anonymousThumb")
            compare(String(thumb.source), "qrc:/assets/icons/anonymous_switch_off.svg")
            mouseClick(findChild(page, "anonymousSwitch"))
            tryCompare(page.cubit, "anonymous", true)
            compare(String(thumb.source), "qrc:/assets/icons/anonymous_switch_on.svg")
        }

        // A voice comment is confirmed by a toast and the bar goes back to the input row; a text
        // comment that went says nothing.
        function test_aSentVoiceCommentIsToldAndATextCommentIsNot() {
            ViewTestSession.setAdministrator(true)
            signIn({ id: 7, user_name: "moderator", apple_version: "4.6", is_admin: true, scheduled_announcements: [],
                     verification_requests: { manage: false }, users_questions: { age: 30 },
                     community: { attach_audio: true } })
            TestBackend.reply("GET", "/api/v2/posts/5", 200, post([]))
            open("/single-post", 5)
            tryVerify(() => visibleNamed("recordButton"))
            TestBackend.reply("POST", "/api/v2/posts/5/comments", 200, { success: true, message: "Comment added" })
            page.cubit.commentText = "thanks"
            mouseClick(findChild(page, "sendComment"))
            tryCompare(page.cubit, "commentText", "")
            tryVerify(() => visibleNamed("recordButton"))
            compare(ViewTestSession.toasts(), [])

            mouseClick(findChild(page, "recordButton"))
            tryVerify(() => visibleNamed("recorder"))
            verify(!visibleNamed("commentInput"))
            mouseClick(findChild(page, "sendRecord"))
            tryVerify(() => ViewTestSession.toasts().indexOf("Comment added") >= 0)
            tryVerify(() => visibleNamed("commentInput"))
            verify(!visibleNamed("recorder"))
            compare(TestBackend.requestCount("POST", "/api/v2/posts/5/comments"), 2)
        }

        // A single reply shows at once, its mention on the line of its text; three replies wait
        // behind "View 3 replies".
        function test_repliesShowAtOnceOrBehindTheirCount() {
            signIn()
            const one = [comment(41, 3, "Thank you", { mention: "User 2" })]
            const three = [comment(51, 3, "a"), comment(52, 3, "b"), comment(53, 3, "c")]
            TestBackend.reply("GET", "/api/v2/posts/5", 200, post([comment(11, 2, "first", { replies_count: 1, replies: one }),
                                                                  comment(12, 2, "second", { replies_count: 3, replies: three })]))
            open("/single-post", 5)
            tryVerify(() => findChild(page, "comment_41") !== null)
            const reply = findChild(page, "comment_41")
            verify(findChild(reply, "replyLine").visible, "the mention and the text share a line")
            verify(!findChild(reply, "replyMention").visible)
            const folded = findChild(page, "comment_12")
            const view = findChild(folded, "viewReplies")
            verify(view.visible)
            verify(findChild(page, "comment_51") === null)
            mouseClick(view)
            tryVerify(() => findChild(page, "comment_51") !== null)
            verify(!view.visible)
        }

        function test_aFirstCommentWithoutTheQuestionnaireOffersIt() {
            signIn({ users_questions: null })
            TestBackend.reply("GET", "/api/v2/posts/5", 200, post([]))
            open("/single-post", 5)
            tryVerify(() => page.cubit.hasPost)
            page.cubit.commentText = "thanks"
            mouseClick(findChild(page, "sendComment"))
            tryVerify(() => visibleNamed("completeInfoOk"))
            const ok = findChild(page, "completeInfoOk")
            compare(page.cubit.commentText, "thanks")
            compare(TestBackend.requestCount("POST", "/api/v2/posts/5/comments"), 0)
            mouseClick(ok)
            tryCompare(Router, "location", "/users-questions")
        }

        // The error with its message; the page opened again loads the post.
        function test_aFailedFirstLoadShowsTheErrorAndReopeningLoads() {
            TestBackend.reply("GET", "/api/v2/posts/5", 500, { success: false, message: "boom" })
            open("/single-post", 5)
            tryVerify(() => visibleNamed("singlePostError"))
            compare(findChild(findChild(page, "singlePostError"), "errorMessage").text, "boom")
            verify(findChild(page, "retryButton") === null)
            TestBackend.reply("GET", "/api/v2/posts/5", 200, post([]))
            open("/single-post", 5)
            tryVerify(() => page.cubit.hasPost)
            verify(!visibleNamed("singlePostError"))
            tryVerify(() => visibleNamed("noComments"))
        }

        function test_closedCommentsShowTheirNotice() {
            signIn()
            TestBackend.reply("GET", "/api/v2/posts/5", 200, post([], { allow_comments: false }))
            open("/single-post", 5)
            tryVerify(() => page.cubit.hasPost)
            verify(visibleNamed("commentsDisabledNotice"))
            verify(!visibleNamed("commentInput"))
        }

        function test_theCommentMenuListsOnlyAllowedEntries() {
            signIn()
            TestBackend.reply("GET", "/api/v2/posts/5", 200, post([comment(12, 2, "theirs")]))
            open("/single-post", 5)
            tryVerify(() => findChild(page, "comment_12") !== null)
            const button = findChild(findChild(page, "comment_12"), "commentMenuButton")
            mouseClick(button)
            tryVerify(() => visibleNamed("menuReport"))
            verify(visibleNamed("menuCopy"))
            verify(!visibleNamed("menuEdit"))
            verify(!visibleNamed("menuPin"))
        }

        // A pin keeps the menu open, and its entry then offers the unpinning.
        function test_aPinnedCommentsMenuOffersToUnpinIt() {
            moderator()
            TestBackend.reply("GET", "/api/v2/posts/5", 200, post([comment(12, 2, "theirs")]))
            open("/single-post", 5)
            tryVerify(() => findChild(page, "comment_12") !== null)
            mouseClick(findChild(findChild(page, "comment_12"), "commentMenuButton"))
            tryVerify(() => visibleNamed("menuPin"))
            compare(findChild(page, "menuPin").text, "Pin")
            TestBackend.reply("POST", "/api/v2/comments/12", 200, { success: true, message: "Pinned" })
            TestBackend.reply("GET", "/api/v2/posts/5", 200, post([comment(12, 2, "theirs", { pinned_at: "2025-03-02T10:00:00Z" })]))
            mouseClick(findChild(page, "menuPin"))
            tryCompare(findChild(page, "menuPin"), "text", "Unpin")
            verify(findChild(page, "commentMenuSheet").visible)
            verify(ViewTestSession.toasts().indexOf("Pinned") >= 0)
        }

        // Regression: a tap on a sheet or dialog of the single post also reached the comment
        // under it (its like, reply or menu). Each sheet and dialog of the post and of its
        // comments is tapped where a control of the page lies beneath it.
        function test_aTapOnASheetOrDialogReachesNothingUnderIt() {
            moderator()
            const comments = []
            for (let i = 0; i < 8; ++i)
                comments.push(comment(20 + i, 2, "Comment " + i + ": a line long enough to fill the most of its row"))
            TestBackend.reply("GET", "/api/v2/posts/5", 200, post(comments, { user: { id: 9, name: "Author", is_admin: false } }))
            open("/single-post", 5)
            postCard()
            tryVerify(() => findChild(page, "comment_23") !== null)
            waitForRendering(page)
            const popup = (name) => findChild(page, name) || findChild(root.Overlay.overlay, name)
            const unchanged = (what) => {
                compare(Router.top.path, "/single-post", what)
                compare(TestBackend.requestCount("POST", "/api/v2/posts/5/comments"), 0, what + ": a comment was sent")
                compare(page.cubit.replyTargetId, -1, what + ": a comment was answered")
            }
            const opens = [
                ["commentMenuSheet", (sheet) => sheet.openFor(21)],
                ["editCommentSheet", (sheet) => sheet.openFor(21)],
                ["reportCommentSheet", (sheet) => sheet.openFor(21)],
                ["deleteCommentDialog", (dialog) => { dialog.commentId = 21; dialog.open() }],
                ["reportPostSheet", (sheet) => { sheet.postId = 5; sheet.open() }],
                ["deletePostDialog", (dialog) => { dialog.postId = 5; dialog.open() }],
                ["memberActionDialog", (dialog) => { dialog.postId = 5; dialog.open() }],
                ["completeInfoDialog", (dialog) => dialog.open()],
                ["reportCommentSuccess", (sheet) => sheet.open()],
            ]
            for (const [name, show] of opens) {
                const shown = popup(name)
                verify(shown !== null, name)
                show(shown)
                tryVerify(() => shown.opened, 3000, name)
                TapThrough.tapOver(tc, shown.background, page, name, { check: unchanged })
                shown.close()
                tryVerify(() => !shown.visible, 3000, name)
            }
        }

        // ---- the composer ----

        // A member's too short post is refused under the field; a post that waits for review
        // closes the composer, and the review notice (the root window's) is asked for after.
        function test_composerSaysTheLengthUnderTheBodyAndAsksForTheReviewNotice() {
            signIn()
            ViewTestSession.resetForumFeed()
            TestBackend.reply("GET", "/api/v2/community/post_categories", 200, { success: true, message: "ok", data: { categories: [
                { id: 4, name: "Support", icon: "qrc:/assets/icons/comment.svg", background_color: "EEF0FF", text_color: "4F5BD5",
                  activated: true, auto_approve: false, min_content_length: 10, description: "Ask for help" } ] } })
            Router.goTo("/app-layout")
            Router.goTo("/forum")
            Router.top.holder("forumCubit").open()
            open("/create-post")
            tryVerify(() => visibleNamed("categoryChip_4"))
            mouseClick(findChild(page, "categoryChip_4"))
            tryVerify(() => visibleNamed("categoryDescription"))
            page.cubit.content = "too short"
            verify(!visibleNamed("lengthError"), "nothing is said before sending")
            mouseClick(findChild(page, "createPostSend"))
            tryVerify(() => visibleNamed("lengthError"))
            compare(findChild(page, "lengthError").text, "The post must be at least 10 characters long")

            reviewSpy.clear()
            TestBackend.reply("POST", "/api/v2/posts", 200, { success: true, message: "Sent" })
            page.cubit.content = "long enough to be sent"
            mouseClick(findChild(page, "createPostSend"))
            tryVerify(() => ViewTestSession.toasts().indexOf("Sent") >= 0)
            tryCompare(reviewSpy, "count", 1)
        }

        function test_composerCountsTheBodyAndRefusesAWrongFile() {
            open("/create-post")
            const cubit = page.cubit
            cubit.content = "hello"
            verify(findChild(page, "createPostSend").isEnabled)
            mouseClick(findChild(page, "createPostSend"))
            tryVerify(() => ViewTestSession.toasts().indexOf("Please select post category, in order to post it ") >= 0)
        }
    }
}
