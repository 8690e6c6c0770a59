import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest

// The articles: the page with its tabs and home sections, a failed load with its message, the
// reader's filtered body, and the article card's marks; through their routes with the test
// doubles and a fake back end.
Item {
    id: root
    width: 360
    height: 690
    LayoutMirroring.enabled: Localization.rightToLeft
    LayoutMirroring.childrenInherit: true

    TestCase {
        id: tc
        name: "Articles"
        when: windowShown

        property var page: null

        function article(id, category, extra) {
            return Object.assign({ id: id, title: "Article " + id, description: "About " + id, image: "",
                                   category_id: String(category), is_liked: false, is_read: false }, extra || {})
        }
        function categories(counts, hasMore) {
            const items = []
            let id = 100
            for (let c = 0; c < counts.length; ++c) {
                const list = []
                for (let i = 0; i < counts[c]; ++i)
                    list.push(article(++id, 11 + c))
                items.push({ id: 11 + c, title: "Category " + (11 + c), items_count: String(counts[c]), articles: list })
            }
            return { success: true, message: "ok", data: { items: items, paginate: { hasMore: hasMore === true } } }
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
        function visibleNamed(item, name) {
            const found = findChild(item, name)
            return found !== null && found.visible
        }
        // The visible items named `name` below `item`, in the order they are drawn.
        function allNamed(item, name, out) {
            out = out || []
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === name && child.visible)
                    out.push(child)
                allNamed(child, name, out)
            }
            return out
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
        }

        function test_aSectionShowsFourArticlesAndAnArrowOnlyWhenThereAreMore() {
            TestBackend.reply("GET", "/api/v2/articles", 200, categories([5, 4]))
            open("/articles")
            page.cubit.retry()
            tryCompare(page.cubit, "count", 2)
            compare(findChild(page, "pageTitle").text, "Articles")
            const home = findChild(page, "articlesHomeList")
            tryVerify(() => allNamed(home, "articleCard").length >= 4)
            const arrows = allNamed(home, "articlesExpandButton")
            compare(arrows.length, 1) // five articles: an arrow; four: none
            const section = arrows[0].parent
            compare(allNamed(section, "articleCard").length, 4)
            home.contentY = arrows[0].mapToItem(home.contentItem, 0, 0).y - 200
            wait(50)
            mouseClick(arrows[0])
            tryCompare(allNamed(section, "articleCard"), "length", 5)
            // Two tabs, then one per category.
            compare(findChild(page, "articlesTabBar").count, 4)
            // A card opens the reader under the article's title.
            const card = allNamed(section, "articleCard")[0]
            const title = card.title
            home.contentY = card.mapToItem(home.contentItem, 0, 0).y - 50
            wait(50)
            mouseClick(card, 10, 10)
            tryCompare(Router, "location", "/single-article")
            compare(Router.top.properties.pageTitle, title)
        }

        // Regression: a category tab bound its category to itself and asked `category=0`, so
        // every tab stayed empty.
        function test_aCategoryTabAsksForItsOwnCategory() {
            TestBackend.reply("GET", "/api/v2/articles", 200, categories([2, 3]))
            open("/articles")
            page.cubit.retry()
            tryCompare(page.cubit, "count", 2)
            findChild(page, "articlesTabBar").currentIndex = 3 // the second category, 12
            const view = findChild(page, "categoryArticlesView")
            tryVerify(() => view !== null && view.visible)
            compare(view.categoryId, 12)
            tryVerify(() => TestBackend.queries("GET", "/api/v2/articles").some((q) => q.indexOf("category=12") >= 0))
            verify(!TestBackend.queries("GET", "/api/v2/articles").some((q) => q.indexOf("category=0") >= 0))
        }

        // The home tab lists the categories held: a first page that says more come asks for
        // no second one.
        function test_theHomeTabListsTheFirstPageOnly() {
            TestBackend.reply("GET", "/api/v2/articles", 200, categories([1], true))
            open("/articles")
            page.cubit.retry()
            tryCompare(page.cubit, "count", 1)
            wait(200)
            compare(TestBackend.requestCount("GET", "/api/v2/articles"), 1)
            compare(findChild(page, "articlesTabBar").tabs[1], "Playlists")
        }

        // Any failed load shows the copy kept of the language's list, else the offline word with
        // nothing to press; the page opened again asks for nothing until the holder is made anew.
        function test_aFailedLoadShowsTheCopyOrTheOfflineWordAndReopeningAsksNothing() {
            TestBackend.reply("GET", "/api/v2/articles", 200, categories([2]))
            open("/articles")
            page.cubit.retry()
            tryCompare(page.cubit, "count", 1) // the English list is kept
            TestBackend.reply("GET", "/api/v2/articles", 500, { success: false, message: "Server busy" })
            page.cubit.retry()
            tryCompare(page.cubit, "status", LoadStatus.Loaded)
            compare(page.cubit.count, 1)
            verify(!visibleNamed(page, "articlesError"))

            TestBackend.setLanguage("ar") // no Arabic list was kept
            page.cubit.retry()
            tryVerify(() => visibleNamed(page, "articlesError"))
            verify(!visibleNamed(page, "articlesLoading"))
            compare(findChild(findChild(page, "articlesError"), "errorMessage").text,
                    "يجب عليك فتح الانترنت مرة واحدة لتتمكن من تصفح المقالات بدون انترنت")
            verify(findChild(page, "retryButton") === null)
            const asked = TestBackend.requestCount("GET", "/api/v2/articles")
            TestBackend.reply("GET", "/api/v2/articles", 200, categories([2]))
            open("/articles")
            verify(visibleNamed(page, "articlesError"))
            compare(TestBackend.requestCount("GET", "/api/v2/articles"), asked)
        }

        // An answer that lists no category says what a failure says, and never spins on.
        function test_anAnswerWithoutCategoriesShowsTheOfflineWord() {
            TestBackend.reply("GET", "/api/v2/articles", 200, { success: false, message: "Closed for maintenance" })
            open("/articles")
            page.cubit.retry()
            tryVerify(() => visibleNamed(page, "articlesError"))
            verify(!visibleNamed(page, "articlesLoading"))
            compare(findChild(findChild(page, "articlesError"), "errorMessage").text,
                    "You must open the internet once to be able to use articles offline")
        }

        function test_theReaderShowsTheFilteredBodyAndTheHeartUnlessFromFavourites() {
            TestBackend.reply("GET", "/api/v2/articles/7", 200, { success: true, message: "ok", data: { article: article(7, 12, {
                content: "<p dir=\"ltr\">Hello <b>there</b></p><img src=\"https://evil.test/x.png\"><a href=\"javascript:alert(1)\">bad</a><a href=\"https://tamsel.app\">good</a>" }) } })
            open("/single-article", { article: article(7, 12), fromFavourites: false })
            tryVerify(() => page.cubit.hasArticle && !page.cubit.loading)
            const body = findChild(page, "singleArticleContent")
            verify(body.text.indexOf("<b>there</b>") >= 0)
            compare(body.text.split("dir=").length, 2, "the one direction is the block's own: the server's is dropped")
            verify(body.text.indexOf("<img") < 0)
            verify(body.text.indexOf("javascript") < 0)
            verify(body.text.indexOf("https://tamsel.app") >= 0)
            compare(findChild(page, "singleArticleTitle").text, "Article 7")
            cleanup()
            TestBackend.reply("GET", "/api/v2/articles/8", 500, { success: false, message: "no" })
            open("/single-article", { article: article(8, 12, { image: "https://cdn.test/a.png" }), fromFavourites: true })
            tryVerify(() => page.cubit.hasArticle && !page.cubit.loading)
            compare(findChild(page, "singleArticleTitle").text, "Article 8") // the list's copy
            verify(!findChild(page, "singleArticleLike").visible)
        }

        function test_theCardShowsItsMarksAndItsMenuOffersTheOtherChoice() {
            const card = createTemporaryObject(Qt.createComponent("qrc:/qt/qml/Tamsel/features/articles/presentation/article_widget.qml"), root,
                                               { width: 320, title: "T", read: true, liked: true })
            verify(card !== null)
            verify(findChild(card, "articleCompleteBadge").visible)
            const options = findChild(card, "articleOptionsButton")
            mouseClick(options)
            const menu = findChild(options, "articleOptionsMenu")
            tryVerify(() => menu.opened)
            let read = null
            card.readChosen.connect(value => read = value)
            mouseClick(findChild(menu.contentItem, "articleReadOption"))
            compare(read, false)
            card.read = false
            verify(!findChild(card, "articleCompleteBadge").visible)
        }
    }
}
