import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.lottieqt
import Tamsel
import TamselTest

// The book library: the library page, a category's books, the PDF reader with its controls,
// the go-to-page dialog and bookmarks, and the download dialog; through their routes with
// the test doubles (the PDF document double reads "pages" from the file) and a fake back end.
Item {
    id: root
    width: 360
    height: 690
    LayoutMirroring.enabled: Localization.rightToLeft
    LayoutMirroring.childrenInherit: true

    // A book card alone, in a page of the given direction.
    Component {
        id: edgeCardHost
        Item {
            property bool mirrored: false
            width: root.width
            height: root.height
            LayoutMirroring.enabled: mirrored
            LayoutMirroring.childrenInherit: true
            BookWidget { objectName: "edgeCard"; width: 130; height: 190; bookId: 1; title: "Edge" }
        }
    }

    TestCase {
        id: tc
        name: "Books"
        when: windowShown

        property var page: null

        function book(id, extra) {
            return Object.assign({ id: id, title: "Book " + id, cover: "", rating: 4, is_read: false,
                                   file: "https://books.test/" + id + ".pdf" }, extra || {})
        }
        function library(categories, hasMore) {
            return { success: true, message: "ok", data: { items: categories.map((c, i) => ({
                id: 21 + i, title: "Category " + (21 + i), items_count: String(c.length), books: c.map(id => book(id)) })),
                paginate: { hasMore: hasMore === true } } }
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
        // Each test reads its own book: a book opens where it was left.
        function openReader(pages, id) {
            const file = "https://books.test/" + id + ".pdf"
            TestBackend.reply("GET", file, 200, { pages: pages })
            open("/single-book", { id: id, title: "Book " + id, file: file, lastPage: 0 })
            tryCompare(page.cubit, "status", LoadStatus.Loaded)
            compare(page.cubit.totalPages, pages)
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

        function test_theLibraryListsItsCategoriesInTabsAndABookOpensTheReader() {
            TestBackend.reply("GET", "/api/v2/books", 200, library([[1, 2, 3], [4]]))
            open("/library")
            page.cubit.retry()
            tryCompare(page.cubit, "count", 2)
            compare(findChild(page, "pageTitle").text, "Library")
            compare(findChild(page, "libraryTabBar").count, 4)
            // The rows are built after the list has its items.
            tryVerify(() => findChild(findChild(page, "libraryHomeView"), "bookCard") !== null)
            const card = findChild(findChild(page, "libraryHomeView"), "bookCard")
            mouseClick(card)
            tryCompare(Router, "location", "/single-book")
            compare(Router.top.extra.id, 1)
        }

        // The library's categories are loaded once: the home tab lists those held, and a first
        // page that says more come asks for no second one.
        function test_theHomeTabListsTheFirstPageOnly() {
            TestBackend.reply("GET", "/api/v2/books", 200, library([[1, 2]], true))
            open("/library")
            page.cubit.retry()
            tryCompare(page.cubit, "count", 1)
            wait(200)
            compare(TestBackend.requestCount("GET", "/api/v2/books"), 1)
            verify(findChild(page, "libraryViewMoreArrow") !== null)
        }

        // The category's grid hands where it stands to its holder: a first page of books
        // shorter than the page asks for the second without a scroll, with the loader under
        // the books while it comes.
        function test_aShortFirstPageOfACategorysBooksAsksForTheNextWithoutAScroll() {
            TestBackend.replyAfter("GET", "/api/v2/books", 200, { success: true, message: "ok", data: {
                category: { id: 21 }, items: [book(1), book(2)], paginate: { hasMore: true } } }, 300)
            open("/category-books", 21)
            tryCompare(page.cubit, "count", 2)
            tryVerify(() => TestBackend.queries("GET", "/api/v2/books").some((q) => q.indexOf("page=2") >= 0))
            tryVerify(() => visibleNamed(page, "booksPaginationLoading"))
            tryVerify(() => !visibleNamed(page, "booksPaginationLoading"))
            // The same books again change nothing on the page, so nothing more is asked.
            wait(200)
            compare(TestBackend.requestCount("GET", "/api/v2/books"), 2)
            compare(page.cubit.count, 2)
        }

        // The error with its message and nothing to press; the library opened again asks again.
        function test_aFailedLibraryShowsTheMessageAndReopeningLoads() {
            TestBackend.reply("GET", "/api/v2/books", 500, { success: false, message: "Server busy" })
            open("/library")
            page.cubit.retry()
            tryVerify(() => visibleNamed(page, "libraryError"))
            compare(findChild(findChild(page, "libraryError"), "errorMessage").text, "Server busy")
            verify(findChild(page, "retryButton") === null)
            TestBackend.reply("GET", "/api/v2/books", 200, library([[1, 2]]))
            cleanup()
            open("/library")
            tryCompare(page.cubit, "count", 1)
            verify(!visibleNamed(page, "libraryError"))
        }

        function test_theReaderHidesItsControlsOnTheFirstPageAndMovesBetweenPages() {
            openReader(12, 31)
            // Regression: the page view read its own page number for the page and drew nothing.
            tryVerify(() => findChild(page, "bookPage") !== null)
            verify(findChild(page, "bookPage").reader === page.cubit.reader)
            verify(!visibleNamed(page, "bookControls"))
            page.cubit.next()
            tryCompare(page.cubit, "currentPage", 1)
            tryVerify(() => visibleNamed(page, "bookControls"))
            // The page count, "/", then the page's index.
            compare(findChild(page, "bookPagesTotal").text, "12/")
            compare(findChild(page, "bookPagesCurrent").text, "1")
            mouseClick(findChild(page, "nextPage"))
            tryCompare(page.cubit, "currentPage", 2)
            mouseClick(findChild(page, "previousPage"))
            tryCompare(page.cubit, "currentPage", 1)
        }

        // Pages are fitted to the width: a page taller than the view is read by scrolling
        // through it, and a shorter one fills one screen.
        function test_pagesFitTheWidthAndATallPageScrollsThrough() {
            const file = "https://books.test/35.pdf"
            TestBackend.reply("GET", file, 200, { pages: 3, height: 2000 })
            open("/single-book", { id: 35, title: "Book 35", file: file, lastPage: 0 })
            tryCompare(page.cubit, "status", LoadStatus.Loaded)
            const list = findChild(page, "bookPages")
            tryVerify(() => findChild(list, "bookPage") !== null)
            wait(200) // the view is asked for the page to open at
            const first = findChild(list, "bookPage")
            compare(first.width, list.width)
            fuzzyCompare(first.height, list.width * 2000 / 595, 1)
            verify(first.height > list.height)
            // Within the first page: still page 0, and the view stays where it was left.
            list.contentY = first.height / 2 - list.height / 2
            list.settle()
            wait(300)
            compare(page.cubit.currentPage, 0)
            fuzzyCompare(list.contentY, first.height / 2 - list.height / 2, 1)
            page.cubit.jumpTo(2)
            tryCompare(page.cubit, "currentPage", 2)
        }

        function test_aPageNumberOutsideTheBookKeepsTheDialogOpen() {
            openReader(12, 32)
            page.cubit.next()
            tryVerify(() => visibleNamed(page, "bookControls"))
            mouseClick(findChild(page, "bookPagesText"))
            const dialog = findChild(page, "goToPageDialog")
            tryVerify(() => dialog.opened)
            findChild(dialog.contentItem, "pageNumberField").text = "13"
            mouseClick(findChild(dialog.contentItem, "confirmPageButton"))
            verify(ViewTestSession.toasts().indexOf("Invalid page number") >= 0)
            verify(dialog.opened)
            findChild(dialog.contentItem, "pageNumberField").text = "5" // a page index
            mouseClick(findChild(dialog.contentItem, "confirmPageButton"))
            tryVerify(() => !dialog.opened)
            tryCompare(page.cubit, "currentPage", 5)
        }

        function test_aBookmarkIsSavedAndListedAndOpensTheBookAtItsPage() {
            openReader(12, 7)
            page.cubit.jumpTo(4)
            tryVerify(() => visibleNamed(page, "bookControls"))
            mouseClick(findChild(page, "addBookmarkButton"))
            verify(ViewTestSession.toasts().indexOf("Bookmark added successfully") >= 0)
            cleanup()
            open("/in-library-bookmarks")
            tryVerify(() => visibleNamed(page, "bookmarksList"))
            const subtitle = findChild(page, "bookmarkSubtitle")
            compare(subtitle.text, "Page Number : 4")
            mouseClick(subtitle)
            tryCompare(Router, "location", "/single-book")
            compare(Router.top.extra.lastPage, 4)
            compare(Router.top.extra.id, 7)
            cleanup()
            open("/in-library-bookmarks")
            tryVerify(() => visibleNamed(page, "bookmarksList"))
            mouseClick(findChild(page, "deleteBookmarkButton"))
            tryVerify(() => visibleNamed(page, "bookmarksEmpty"))
        }

        function test_aBookThatCannotBeHadShowsTheOfflineText() {
            TestBackend.fail("GET", "https://books.test/33.pdf")
            open("/single-book", { id: 33, title: "Book 33", file: "https://books.test/33.pdf", lastPage: 0 })
            tryVerify(() => visibleNamed(page, "singleBookError"))
            verify(findChild(page, "singleBookError").text.indexOf("internet connection") >= 0)
            // Above the text, the offline signal's animation.
            const signal = findChild(page, "emptyAnimation")
            verify(visibleNamed(page, "emptyAnimation"))
            verify(String(signal.source).endsWith("/assets/lottie/wifi.json"))
            tryVerify(() => signal.status === LottieAnimation.Ready, 2000, "the animation is read")
            verify(findChild(page, "singleBookRetry") === null)
        }

        // Regression: a file that came but could not be read stayed cached: a corrected file
        // never reached the reader. The book opened again fetches it.
        function test_anUnreadableBookFileIsFetchedAnewOnReopening() {
            const file = "https://books.test/34.pdf"
            TestBackend.reply("GET", file, 200, { broken: true })
            open("/single-book", { id: 34, title: "Book 34", file: file, lastPage: 0 })
            tryVerify(() => visibleNamed(page, "singleBookError"))
            verify(findChild(page, "singleBookError").text.indexOf("internet connection") >= 0)
            TestBackend.reply("GET", file, 200, { pages: 5 })
            cleanup()
            open("/single-book", { id: 34, title: "Book 34", file: file, lastPage: 0 })
            tryCompare(page.cubit, "status", LoadStatus.Loaded)
            compare(page.cubit.totalPages, 5)
            verify(!visibleNamed(page, "singleBookError"))
            compare(TestBackend.requestCount("GET", file), 2)
        }

        function test_theDownloadDialogShowsWhileDownloadingAndClosesWhenItEnds() {
            TestBackend.reply("GET", "/api/v2/books", 200, library([[1]]))
            open("/library")
            page.cubit.retry()
            tryCompare(page.cubit, "count", 1)
            TestBackend.replyAfter("GET", "/api/v2/books/1/download", 500, {}, 600)
            page.cubit.download("Book 1", 1)
            const dialog = findChild(page, "downloadProgressDialog")
            tryVerify(() => dialog.opened)
            verify(String(findChild(dialog.contentItem, "downloadPicture").source).endsWith("/assets/icons/download_progress.svg"))
            verify(findChild(dialog.contentItem, "downloadCancel") === null)
            mouseClick(dialog.contentItem) // a tap does not close it
            verify(dialog.opened)
            page.cubit.download("Book 1", 1) // one download at a time: nothing new
            tryVerify(() => !dialog.opened, 3000)
            compare(TestBackend.requestCount("GET", "/api/v2/books/1/download"), 1)
        }

        // Regression: a card's menu placed past the window's edge froze the application (its
        // place followed its width, which the popup then shrank to fit: a polish loop).
        function test_aBookMenuPastTheWindowEdgeFrozeTheApplication() {
            failOnWarning(/polish/)
            const places = [{ edge: "left", x: 0, y: 250 }, { edge: "right", x: root.width - 130, y: 250 },
                            { edge: "top", x: 115, y: 0 }, { edge: "bottom", x: 115, y: root.height - 40 }]
            const window = root.Window.window
            for (const mirrored of [false, true]) {
                for (const place of places) {
                    const host = createTemporaryObject(edgeCardHost, root, { mirrored: mirrored })
                    const card = findChild(host, "edgeCard")
                    card.x = place.x
                    card.y = place.y
                    const button = findChild(card, "bookOptionsButton")
                    const menu = findChild(button, "bookOptionsMenu")
                    mouseClick(button)
                    tryVerify(() => menu.opened)
                    wait(50)
                    const panel = menu.contentItem.parent
                    const at = panel.mapToItem(null, 0, 0)
                    const where = place.edge + (mirrored ? ", right to left" : "")
                    verify(at.x >= 0 && at.x + panel.width <= window.width, where + ": x " + at.x)
                    verify(at.y >= 0 && at.y + panel.height <= window.height, where + ": y " + at.y)
                    compare(panel.width, panel.implicitWidth, where + ": the whole menu")
                    const b = button.mapToItem(null, 0, 0)
                    verify(at.y >= b.y + button.height || at.y + panel.height <= b.y, where + ": beside the button")
                    menu.close()
                    tryVerify(() => !menu.visible)
                    host.destroy()
                }
            }
        }
    }
}
