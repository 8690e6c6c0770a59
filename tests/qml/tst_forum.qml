import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest

// The forum page as a member and as a moderator sees it: the categories grid, a category's
// feed of post cards, a like shown at once in every card of the post and put back when refused, a hashtag's feed, the
// post menu by the user's rights, a short first page that asks for the next, and a first page
// that failed.
Item {
    id: root
    width: 360
    height: 690
    LayoutMirroring.enabled: Localization.rightToLeft
    LayoutMirroring.childrenInherit: true

    TestCase {
        id: tc
        name: "Forum"
        when: windowShown

        property var page: null

        function envelope(data) { return { success: true, message: "ok", data: data } }
        function categories() {
            return envelope({ categories: [
                { id: 1, name: "Victories", icon: "qrc:/assets/icons/comment.svg", background_color: "E8F7EE", text_color: "1E9E5A",
                  activated: true, allow_comments: true, posts_count: 61, max_content_length: 1500 },
                { id: 3, name: "Stories", icon: "qrc:/assets/icons/comment.svg", background_color: "EEF0FF", text_color: "4F5BD5",
                  activated: true, allow_comments: true, posts_count: 60 } ] })
        }
        function post(id, extra) {
            return Object.assign({ id: id, user_id: 7, title: "title", content: "Day " + id + " clean #hope", hashtags: ["hope"],
                                   liked: false, likes_count: 3, bookmarked: false, comments_count: 1, pinned: false,
                                   anonymous: false, allow_comments: true, is_owner: false,
                                   user: { id: 7, name: "Bilal Mansour", is_admin: false, tracker_points: "37" },
                                   category: { id: 1, name: "Victories", background_color: "E8F7EE", text_color: "1E9E5A",
                                               allow_comments: true } }, extra || {})
        }
        function posts(list, hasMore) {
            return envelope({ items: list, paginate: { hasMore: hasMore, current: 1, total: 1, total_items: list.length } })
        }
        // Gives the shared profile holder a profile (with its rights) through an edit's answer.
        function signIn(user) {
            verify(ViewTestSession.signIn(user))
            compare(CurrentUser.id, String(user.id))
        }
        function open() {
            Router.goTo("/app-layout")
            Router.goTo("/forum")
            const entry = Router.top
            compare(entry.path, "/forum")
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
        function firstCard() {
            const list = findChild(page, "forumPostsList")
            tryVerify(() => list.count > 0 && list.itemAtIndex(0) !== null)
            return list.itemAtIndex(0)
        }
        function menuActions(postId) {
            return page.cubit.menu(postId).map(e => e.action)
        }

        function init() {
            TestBackend.reset()
            TestBackend.setOnline(true)
            TestBackend.setLanguage("en")
            WidgetKit.language = "en"
            ViewTestSession.reset()
            ViewTestSession.clearToasts()
            TestBackend.reply("GET", "/api/v2/community/post_categories", 200, categories())
        }
        function cleanup() {
            page = null
            // A plain member again after a test that gave the user a moderator's rights.
            verify(ViewTestSession.signIn({ id: 1, user_name: "member" }))
            Router.goTo("/")
        }

        function test_theGridLeadsToACategorysFeed() {
            TestBackend.reply("GET", "/api/v2/posts", 200, posts([post(5), post(4)], false))
            open()
            const grid = findChild(page, "forumCategoriesGrid")
            tryVerify(() => grid.visible && grid.count === 3)
            compare(findChild(page, "pageTitle").text, "Forum")
            verify(visibleNamed("forumCategory-2"))
            mouseClick(findChild(page, "forumCategory3"))
            tryVerify(() => !grid.visible)
            const card = firstCard()
            compare(findChild(card, "postAuthorName").text, "\u200E\u2068Bilal Mansour\u2069")
            verify(findChild(card, "postHashtags").visible)
            compare(findChild(page, "forumTab3").color, Qt.color("#4F5BD5"), "the chosen tab is filled with its colour")
            compare(TestBackend.requestCount("GET", "/api/v2/posts"), 1)
            verify(!visibleNamed("forumPendingPosts"), "members have no pending posts button")
        }

        // Regression: the like lived in the tapped card alone, so a card bound to the post again
        // showed the post as loaded, and a second tap undid the server's like. The post's one
        // copy holds the like: shown at once, then the server's count, put back when refused.
        function test_aLikeShowsAtOnceInEveryCardOfThePostAndGoesBackWhenRefused() {
            const many = []
            for (let id = 40; id > 0; --id)
                many.push(post(id))
            TestBackend.reply("GET", "/api/v2/posts", 200, posts(many, false))
            TestBackend.reply("POST", "/api/v2/posts/40/like", 500, { success: false, message: "Try again later" })
            open()
            page.cubit.chooseCategory(-2)
            const list = findChild(page, "forumPostsList")
            const shownCount = () => findChild(list.itemAtIndex(0), "postLikeCount").text
            const card = firstCard()
            compare(shownCount(), "3")
            mouseClick(findChild(card, "postLike"))
            compare(shownCount(), "4", "at once, before the server answers")
            tryVerify(() => shownCount() === "3")
            tryVerify(() => ViewTestSession.toasts().indexOf("Try again later") >= 0)

            TestBackend.reply("POST", "/api/v2/posts/40/like", 200, { success: true, message: "", data: { liked: true, likes_count: 9 } })
            mouseClick(findChild(card, "postLike"))
            compare(shownCount(), "4")
            tryVerify(() => shownCount() === "9", 2000, "the server's count")
            compare(page.cubit.posts.value(0, "liked"), true)

            // The card goes to later posts and the post comes back in a card: still liked.
            list.contentY += 6000
            wait(50)
            verify(list.itemAtIndex(0) === null || list.itemAtIndex(0).postId !== 40 || !list.itemAtIndex(0).visible)
            list.positionViewAtBeginning()
            tryVerify(() => list.itemAtIndex(0) !== null && list.itemAtIndex(0).postId === 40)
            compare(shownCount(), "9")
            compare(findChild(list.itemAtIndex(0), "postLike").Accessible.name, "Unlike 9")

            // A second tap takes the like back, from the server's count.
            TestBackend.reply("POST", "/api/v2/posts/40/like", 200, { success: true, message: "", data: { liked: false, likes_count: 8 } })
            mouseClick(findChild(list.itemAtIndex(0), "postLike"))
            compare(shownCount(), "8")
            tryVerify(() => TestBackend.requestCount("POST", "/api/v2/posts/40/like") === 3)
            wait(50)
            compare(shownCount(), "8")
            compare(page.cubit.posts.value(0, "liked"), false)
        }

        function test_aHashtagShowsItsPostsUntilItsHeaderIsClosed() {
            TestBackend.reply("GET", "/api/v2/posts", 200, posts([post(5)], false))
            open()
            page.cubit.chooseCategory(1)
            const card = firstCard()
            const chips = findChild(card, "postHashtags")
            mouseClick(chips.children[0])
            tryVerify(() => visibleNamed("forumHashtagHeader"))
            compare(page.cubit.selectedHashtag, "hope")
            mouseClick(findChild(page, "forumHashtagClose"))
            tryVerify(() => !visibleNamed("forumHashtagHeader"))
            compare(page.cubit.selectedCategoryId, 1)
        }

        // The feed draws its cards' backgrounds and their chips' beneath all its cards: each lies
        // where its card or chip is, follows it when the card above grows, and goes with its card.
        function test_theCardsBackgroundsLieUnderTheirCardsAndGoWithThem() {
            TestBackend.reply("GET", "/api/v2/posts", 200, posts([post(5), post(4)], false))
            open()
            page.cubit.chooseCategory(-2)
            const list = findChild(page, "forumPostsList")
            tryVerify(() => list.count === 2 && list.itemAtIndex(1) !== null)
            const backgrounds = (colour) => Array.from(list.contentItem.children).filter((c) => c.visible && c.color !== undefined
                                                                                          && Qt.colorEqual(c.color, colour))
            const under = (item, colour) => {
                const at = item.mapToItem(list.contentItem, 0, 0)
                return backgrounds(colour).filter((c) => c.x === at.x && c.y === at.y && c.width === item.width
                                                  && c.height === item.height).length
            }
            const cards = () => [list.itemAtIndex(0), list.itemAtIndex(1)]
            for (const card of cards()) {
                compare(under(card, Theme.colors.cardBackground), 1, "the card's background")
                compare(under(findChild(card, "postHashtags").children[0], Theme.colors.primaryTintLight), 1, "its hashtag's chip")
                compare(under(findChild(card, "postCategory"), Qt.color("#E8F7EE")), 1, "its category's chip")
                compare(under(findChild(card, "postNumber"), Theme.colors.panelBackground), 1, "its number's chip")
            }

            // The first card grows (a longer text): the second card and its chips lie lower.
            const y = list.itemAtIndex(1).y
            TestBackend.reply("GET", "/api/v2/posts", 200, posts([post(5, { content: "Day 5 clean #hope\n".repeat(4) }), post(4)], false))
            page.cubit.chooseCategory(1)
            tryVerify(() => list.count === 2 && list.itemAtIndex(1) !== null && list.itemAtIndex(1).y > y)
            for (const card of cards()) {
                compare(under(card, Theme.colors.cardBackground), 1, "the card's background, lower")
                compare(under(findChild(card, "postCategory"), Qt.color("#E8F7EE")), 1, "its category's chip, lower")
            }
            const cardWide = (c) => c.width === list.itemAtIndex(0).width
            compare(backgrounds(Theme.colors.cardBackground).filter(cardWide).length, 2)

            // One post left: one background left.
            TestBackend.reply("GET", "/api/v2/posts", 200, posts([post(4)], false))
            page.cubit.chooseCategory(3)
            tryVerify(() => list.count === 1 && list.itemAtIndex(0) !== null && list.itemAtIndex(0).postId === 4)
            compare(backgrounds(Theme.colors.cardBackground).filter(cardWide).length, 1)
        }

        // Regression: the feed binds a card that leaves the view to a row coming into it, and a
        // bound card showed the row it left (its name, chips, what a reader hears) or left its
        // backgrounds where it had been.
        function test_aReusedCardShowsItsNewRowOnly() {
            const many = []
            for (let id = 40; id > 0; --id)
                many.push(post(id, { content: "Day " + id + " clean",
                                     hashtags: id % 3 === 0 ? [] : id % 3 === 1 ? ["one" + id] : ["first" + id, "second" + id],
                                     user: { id: id, name: "Member " + id, is_admin: false, tracker_points: "37" } }))
            TestBackend.reply("GET", "/api/v2/posts", 200, posts(many, false))
            open()
            page.cubit.chooseCategory(-2)
            const list = findChild(page, "forumPostsList")
            tryVerify(() => list.count === 40 && list.itemAtIndex(0) !== null)
            const first = list.itemAtIndex(0)
            const visibleIn = (colour) => Array.from(list.contentItem.children).filter((c) => c.visible && c.color !== undefined
                                                                                        && Qt.colorEqual(c.color, colour))
            const under = (item, colour) => {
                const at = item.mapToItem(list.contentItem, 0, 0)
                return visibleIn(colour).filter((c) => c.x === at.x && c.y === at.y && c.width === item.width
                                                 && c.height === item.height).length
            }
            let reused = false
            for (let step = 0; step < 30; ++step) {
                list.contentY += 100
                const shown = []
                for (let row = 0; row < list.count; ++row)
                    if (list.itemAtIndex(row) !== null)
                        shown.push(row)
                let chips = 0
                for (const row of shown) {
                    const card = list.itemAtIndex(row)
                    const id = 40 - row
                    reused = reused || (card === first && row > 0)
                    compare(card.postId, id)
                    compare(findChild(card, "postAuthorName").text, "\u200E\u2068Member " + id + "\u2069")
                    // A reader hears the row's author, its text's start and its number.
                    compare(card.Accessible.name, page.cubit.posts.value(row, "spokenName"))
                    verify(card.Accessible.name.startsWith(page.cubit.posts.value(row, "authorName") + ": " + page.cubit.posts.value(row, "contentPreview")))
                    verify(card.Accessible.name.endsWith(" " + id), card.Accessible.name)
                    const tags = Array.from(findChild(card, "postHashtags").children).filter((c) => c.tag !== undefined && c.visible)
                    compare(tags.map((c) => c.Accessible.name), many[row].hashtags.map((t) => "#" + t), "the chips of post " + id)
                    compare(under(card, Theme.colors.cardBackground), 1, "the background of post " + id)
                    for (const chip of tags)
                        compare(under(chip, Theme.colors.primaryTintLight), 1, "a chip's background of post " + id)
                    chips += tags.length
                }
                const cardWide = (c) => c.width === first.width
                compare(visibleIn(Theme.colors.cardBackground).filter(cardWide).length, shown.length, "no card's background left behind")
                compare(visibleIn(Theme.colors.primaryTintLight).filter((c) => !cardWide(c)).length, chips,
                        "no chip's background left behind")
            }
            verify(reused, "the first card was bound to a later row")
        }

        // A post of a megabyte (a category without a length limit) shows its whole text in the
        // feed, laid out block by block as the list scrolls; a tap on its text opens it.
        function test_aLongPostShowsItsWholeTextAsTheFeedScrolls() {
            const longText = "Day 30 clean, thank God. #hope https://example.org/steps\n".repeat(18000)
            verify(longText.length > 1000000)
            TestBackend.reply("GET", "/api/v2/posts", 200, posts([post(5, { content: longText }), post(4)], false))
            open()
            page.cubit.chooseCategory(-2)
            const card = firstCard()
            verify(findChild(card, "showMore") === null || !findChild(card, "showMore").visible, "no \"more\" to press")
            const body = findChild(card, "postBody")
            const shownAtFirst = body.shownBlocks
            verify(shownAtFirst > 0 && shownAtFirst < 10, "only the text's start is laid out at first")
            verify(findChild(card, "postText").text.indexOf("example.org/steps</a>") > 0, "its links stay links")
            const list = findChild(page, "forumPostsList")
            list.contentY += 3000
            tryVerify(() => body.shownBlocks > shownAtFirst, 2000, "more of the text is laid out as the list scrolls")

            list.positionViewAtBeginning()
            wait(50)
            mouseClick(findChild(card, "postText"), 10, 10)
            tryCompare(Router.top, "path", "/single-post")
            compare(Router.top.extra, 5)
        }

        // The feed pages through its list (Qt's fetchMore): a first page shorter than the page
        // asks for the second without a scroll.
        function test_aShortFirstPageAsksForTheNextWithoutAScroll() {
            TestBackend.reply("GET", "/api/v2/posts", 200, posts([post(5)], true))
            open()
            page.cubit.chooseCategory(1)
            firstCard()
            tryVerify(() => TestBackend.queries("GET", "/api/v2/posts").some((q) => q.indexOf("page=2") >= 0))
            // The same post again changes nothing on the page, so nothing more is asked.
            wait(200)
            compare(TestBackend.requestCount("GET", "/api/v2/posts"), 2)
            compare(page.cubit.posts.count, 1)
        }

        // The error with its message; the category chosen again loads its first page.
        function test_aFailedFirstPageShowsTheErrorAndTheCategoryChosenAgainLoads() {
            TestBackend.reply("GET", "/api/v2/posts", 500, { success: false, message: "The server is busy" })
            open()
            page.cubit.chooseCategory(1)
            tryVerify(() => visibleNamed("forumPostsError"))
            compare(findChild(findChild(page, "forumPostsError"), "errorMessage").text, "The server is busy")
            verify(findChild(page, "retryButton") === null)
            TestBackend.reply("GET", "/api/v2/posts", 200, posts([post(5)], false))
            page.cubit.chooseCategory(1)
            tryVerify(() => visibleNamed("forumPostsList"))
        }

        function test_theMenuAndTheBarFollowTheRights() {
            signIn({ id: 8, user_name: "moderator", apple_version: "4.6", is_admin: true,
                     scheduled_announcements: [], verification_requests: { manage: false },
                     "community.post": { edit: true, delete: true }, user: { mute: true } })
            TestBackend.reply("GET", "/api/v2/posts", 200, posts([post(5), post(6, { user_id: 8, user: { id: 8, is_admin: true } })], false))
            open()
            page.cubit.chooseCategory(1)
            firstCard()
            tryVerify(() => visibleNamed("forumPendingPosts"))
            compare(menuActions(5), ["pin", "bookmark", "copyLink", "copy", "mute", "comments", "delete"])
            compare(menuActions(6), ["pin", "edit", "bookmark", "copyLink", "copy", "comments", "delete"])
            mouseClick(findChild(firstCard(), "postMenuButton"))
            const sheet = findChild(root.Overlay.overlay, "postMenu")
            tryVerify(() => sheet !== null && sheet.count === 7)
        }

        function signInModerator() {
            signIn({ id: 8, user_name: "moderator", apple_version: "4.6", is_admin: true,
                     scheduled_announcements: [], verification_requests: { manage: false },
                     "community.post": { edit: true, delete: true }, user: { mute: true } })
        }

        // The feed's page reloads the feed after a pin and tells it once, also while another
        // page that follows the same holder lies over it (the post's own page).
        function test_aPinReloadsTheFeedEvenFromBeneathAnotherPage() {
            signInModerator()
            TestBackend.reply("GET", "/api/v2/posts", 200, posts([post(5), post(4)], false))
            TestBackend.reply("POST", "/api/v2/posts/5", 200, { success: true, message: "Pinned" })
            open()
            page.cubit.chooseCategory(1)
            firstCard()
            const above = createTemporaryQmlObject("import Tamsel; ForumPageState {}", root)
            above.cubit = page.cubit
            const pages = TestBackend.requestCount("GET", "/api/v2/posts")
            ViewTestSession.clearToasts()
            page.cubit.togglePin(5)
            tryVerify(() => TestBackend.requestCount("GET", "/api/v2/posts") === pages + 1)
            verify(TestBackend.queries("GET", "/api/v2/posts").pop().indexOf("page=1") >= 0, "from its first page")
            compare(ViewTestSession.toasts(), ["Pinned"])
        }

        // A deleted post leaves the feed, which is loaded again from its first page.
        function test_aDeletionClosesTheDialogAndReloadsTheFeed() {
            signInModerator()
            TestBackend.reply("GET", "/api/v2/posts", 200, posts([post(5), post(4)], false))
            TestBackend.reply("DELETE", "/api/v2/posts/5", 200, { success: true, message: "Deleted" })
            open()
            page.cubit.chooseCategory(1)
            firstCard()
            const pages = TestBackend.requestCount("GET", "/api/v2/posts")
            TestBackend.reply("GET", "/api/v2/posts", 200, posts([post(4)], false))
            page.cubit.remove(5)
            tryVerify(() => TestBackend.requestCount("GET", "/api/v2/posts") === pages + 1)
            tryCompare(page.cubit.posts, "count", 1)
            verify(ViewTestSession.toasts().indexOf("Deleted") >= 0)
        }

        // While a page of posts loads the tabs take no tap; the grid's tiles always do.
        function test_theTabsWaitForAPageThatLoads() {
            TestBackend.replyAfter("GET", "/api/v2/posts", 200, posts([post(5)], false), 400)
            open()
            tryVerify(() => findChild(page, "forumTab3") !== null)
            page.cubit.chooseCategory(1)
            tryCompare(page.cubit, "postsStatus", LoadStatus.Loading)
            mouseClick(findChild(page, "forumTab3"))
            compare(page.cubit.selectedCategoryId, 1, "ignored while the page loads")
            firstCard()
            mouseClick(findChild(page, "forumTab3"))
            tryCompare(page.cubit, "selectedCategoryId", 3)
        }

        // No category on the server: the empty view, and the button to write a post stays.
        function test_noCategoryShowsTheEmptyViewAndTheWriteButton() {
            TestBackend.reply("GET", "/api/v2/community/post_categories", 200, envelope({ categories: [] }))
            open()
            tryVerify(() => visibleNamed("forumCategoriesEmpty"))
            verify(!visibleNamed("forumTabs"))
            verify(visibleNamed("forumWritePost"))
        }

        // An administrator's post shows the badge, anonymous or not, and never the points; the
        // male title only for gender "M".
        function test_anAdministratorsPostShowsTheBadgeAndNoPoints() {
            TestBackend.setLanguage("ar")
            WidgetKit.language = "ar"
            TestBackend.reply("GET", "/api/v2/posts", 200, posts([
                post(5, { anonymous: true, anonymous_name: "Hidden", user: { id: 9, is_admin: true } }),
                post(4, { anonymous: true, anonymous_name: "Quiet", user: { id: 10, is_admin: false, tracker_points: "12" } })], false))
            open()
            page.cubit.chooseCategory(1)
            const list = findChild(page, "forumPostsList")
            tryVerify(() => list.itemAtIndex(1) !== null)
            const admin = list.itemAtIndex(0)
            tryVerify(() => visibleNamed("postAdminBadge"))
            verify(!findChild(admin, "postPoints").visible)
            compare(page.cubit.posts.value(0, "authorAdminTitle"), "\u0645\u0634\u0631\u0641\u0629", "the female title without a gender")
            verify(findChild(list.itemAtIndex(1), "postPoints").visible, "an anonymous member's points show")
        }

        // A picture is fitted inside the card's width, as high as its proportions; a video
        // whose address cannot be played shows the error mark, not the loading one.
        function test_thePictureTakesItsProportionsAndAVideoThatCannotLoadShowsTheErrorMark() {
            TestBackend.reply("GET", "/api/v2/posts", 200, posts([
                post(5, { attachement: "https://cdn.tamsel.test/wide.jpg", attachement_type: "image" }),
                post(4, { attachement: "file:///etc/passwd", attachement_type: "video" })], false))
            open()
            page.cubit.chooseCategory(1)
            const list = findChild(page, "forumPostsList")
            tryVerify(() => list.itemAtIndex(1) !== null)
            const picture = findChild(list.itemAtIndex(0), "postImage")
            tryCompare(picture, "status", Image.Ready)
            verify(picture.pictureSize.width > 0)
            tryVerify(() => Math.abs(picture.height - picture.width * picture.pictureSize.height / picture.pictureSize.width) < 1)
            const video = list.itemAtIndex(1)
            tryVerify(() => findChild(video, "postVideoError") !== null && findChild(video, "postVideoError").visible)
            verify(!findChild(video, "postVideoLoading").visible)
            verify(!findChild(video, "postVideoControls").visible, "no controls before a tap")
        }

        // A feed of pictures and videos scrolled down and back, its cards bound to post after
        // post, warns nothing (a binding loop on a card's media height was met in the feed).
        function test_aFeedOfPicturesScrolledDownAndBackWarnsNothing() {
            const many = []
            for (let id = 40; id > 0; --id)
                many.push(post(id, id % 4 === 0 ? { attachement: "file:///nowhere/" + id + ".mp4", attachement_type: "video" }
                                 : id % 4 === 2 ? {} : { attachement: "https://example.org/p" + (id % 3) + ".jpg", attachement_type: "image" }))
            TestBackend.reply("GET", "/api/v2/posts", 200, posts(many, false))
            open()
            page.cubit.chooseCategory(-2)
            const list = findChild(page, "forumPostsList")
            tryVerify(() => list.count === 40 && list.itemAtIndex(0) !== null)
            for (let round = 0; round < 2; ++round) {
                for (let step = 0; step < 40 && !list.atYEnd; ++step) {
                    list.contentY += 250
                    wait(10)
                }
                for (let step = 0; step < 40 && !list.atYBeginning; ++step) {
                    list.contentY = Math.max(list.originY, list.contentY - 250)
                    wait(10)
                }
            }
            list.positionViewAtBeginning()
            tryVerify(() => list.itemAtIndex(0) !== null && list.itemAtIndex(0).postId === 40)
        }

        // A long press on a post's text says "Text Copied!" in the snack bar, with no toast.
        function test_aLongPressOnTheTextShowsTheSnackBar() {
            TestBackend.reply("GET", "/api/v2/posts", 200, posts([post(5)], false))
            open()
            page.cubit.chooseCategory(1)
            const text = findChild(firstCard(), "postText")
            ViewTestSession.clearToasts()
            mousePress(text, 10, 10)
            wait(700)
            mouseRelease(text, 10, 10)
            tryVerify(() => { const t = findChild(root.Overlay.overlay, "snackBarText"); return t !== null && t.text === "Text Copied!" })
            compare(ViewTestSession.toasts(), [])
            compare(Router.top.path, "/forum", "the post did not open")
        }
    }
}
