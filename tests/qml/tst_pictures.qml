import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest

// The pictures library: the grid page, a picture full screen and its download button,
// loaded through their routes with the test doubles and a fake back end.
Item {
    id: root
    width: 360
    height: 690
    LayoutMirroring.enabled: Localization.rightToLeft
    LayoutMirroring.childrenInherit: true

    TestCase {
        id: tc
        name: "Pictures"
        when: windowShown

        property var page: null
        readonly property string first: "https://cdn.test/pictures/01.jpg"
        readonly property string second: "https://cdn.test/pictures/02.jpg"

        function answer(urls) {
            return { success: true, message: "ok",
                     data: { files: urls.map(u => ({ url: u })), last_modified_at: "2026-12-01 10:00:00" } }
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
        function visibleNamed(name) {
            const found = findChild(page, name)
            return found !== null && found.visible
        }
        function load(urls) {
            TestBackend.reply("GET", "/api/v2/offline_content", 200, answer(urls))
            page.cubit.load()
            tryVerify(() => !page.cubit.loading && page.cubit.count === urls.length)
        }

        function init() {
            TestBackend.reset()
            TestBackend.setLanguage("ar")
            WidgetKit.language = "ar"
            ViewTestSession.clearToasts()
        }
        function cleanup() {
            page = null
            Router.goTo("/")
        }

        function test_gridShowsTwoColumnsOfTallCardsAndOpensOne() {
            open("/pictures")
            compare(findChild(page, "pageTitle").text, "الخلفيات")
            load([first, second, "https://cdn.test/pictures/03.jpg"])
            const grid = findChild(page, "picturesGrid")
            verify(grid.visible)
            tryCompare(grid, "count", 3)
            const card = findChild(page, "pictureCard0")
            verify(card !== null)
            // Two cards a row: each a little under half the width, 0.65 as wide as high.
            verify(card.width > 150 && card.width < 170, "card width " + card.width)
            fuzzyCompare(card.width / card.height, 0.65, 0.01)
            verify(findChild(card, "pictureQuotation").visible)
            mouseClick(card)
            tryCompare(Router, "location", "/picture-full-screen")
            compare(Router.top.extra, first)
        }

        function test_spinnerReplacesTheGridWhileLoading() {
            open("/pictures")
            TestBackend.hang("GET", "/api/v2/offline_content")
            page.cubit.load()
            tryVerify(() => visibleNamed("picturesLoading"))
            verify(!visibleNamed("picturesGrid"))
            verify(!visibleNamed("picturesError"))
            TestBackend.reset()
            tryVerify(() => !page.cubit.loading)
            verify(visibleNamed("picturesGrid"))
        }

        function test_fullScreenHasBackAndDownloadInOppositeCorners() {
            open("/picture-full-screen", first)
            compare(page.address, first)
            const back = findChild(page, "fullScreenBackArrow")
            verify(back.visible)
            compare(back.width, 30)
            compare(back.tint, Qt.color("white"))
            const button = findChild(page, "downloadPictureButton")
            verify(findChild(button, "downloadIcon").visible)
            verify(!findChild(button, "downloadSpinner").visible)
            // Arabic: back at the top right, download at the top left.
            const backPos = back.mapToItem(page, 0, 0)
            const buttonPos = button.mapToItem(page, 0, 0)
            verify(backPos.x > page.width / 2, "back arrow at the start (right) corner")
            verify(buttonPos.x < page.width / 2, "download at the opposite corner")
            verify(backPos.y < 80 && buttonPos.y < 80)

            // Downloading: the spinner until the answer, and a second press does nothing.
            TestBackend.hang("GET", first)
            mouseClick(button)
            tryVerify(() => findChild(button, "downloadSpinner").visible)
            verify(!findChild(button, "downloadIcon").visible)
            mouseClick(button)
            compare(TestBackend.requestCount("GET", first), 1)
            TestBackend.reset()
            tryVerify(() => findChild(button, "downloadIcon").visible)

            Router.goTo("/pictures")
            Context.pushNamed("/picture-full-screen", first)
            tryCompare(Router, "location", "/picture-full-screen")
            mouseClick(findChild(page, "fullScreenBack"))
            tryCompare(Router, "location", "/pictures")
        }
    }
}
