import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest

// The self-help pages: the timed help stories, the random task and the recovery guide,
// each opened through its route with the test doubles.
Item {
    id: root
    width: 360
    height: 690
    LayoutMirroring.enabled: Localization.rightToLeft
    LayoutMirroring.childrenInherit: true

    TestCase {
        id: tc
        name: "SelfHelp"
        when: windowShown

        property var page: null

        function video(id, title, liked) {
            return { id: id, title: title, youtube_id: "yt" + id, link: "https://www.youtube.com/watch?v=yt" + id,
                     is_liked: liked }
        }
        function guide(items, success) {
            return { success: success === undefined ? true : success, message: "ok",
                     data: { category: { id: 900 }, items: items } }
        }

        function openTop(path) {
            const entry = Router.top
            compare(entry.path, path)
            const component = Qt.createComponent(entry.view)
            verify(component.status === Component.Ready, component.errorString())
            page = createTemporaryObject(component, root, { route: entry, width: root.width, height: root.height })
            verify(page !== null)
            return page
        }
        function open(path) {
            Router.goTo(path)
            return openTop(path)
        }
        function push(path) {
            Router.goTo("/")
            Context.pushNamed(path)
            return openTop(path)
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

        function test_guideShowsTheVideosInTwoColumns() {
            TestBackend.setLanguage("en")
            TestBackend.reply("GET", "/api/v2/recovery_guide", 200, guide([
                video(901, "How addiction rewires the brain", false), video(902, "The first 14 days", true),
                video(903, "Triggers", false)]))
            open("/recovery-guide")
            verify(visibleText(page, "Recovery Guide"), "English title")
            const grid = findChild(page, "recoveryVideosGrid")
            tryVerify(() => grid.visible && grid.count === 3)
            compare(grid.cellWidth, grid.cellHeight, "square cells")
            compare(grid.cellWidth * 2, grid.width - grid.leftMargin - grid.rightMargin, "two columns")
            tryVerify(() => visibleText(page, "The first 14 days") !== null)
            verify(!visibleNamed("recoveryGuideEmpty"))
            verify(!visibleNamed("recoveryGuideError"))
            compare(TestBackend.requestCount("GET", "/api/v2/recovery_guide"), 1)
        }

        function test_heartChangesOnlyAfterTheBackEndAccepted() {
            TestBackend.reply("GET", "/api/v2/recovery_guide", 200, guide([video(901, "أ", false), video(902, "ب", true)]))
            TestBackend.reply("POST", "/api/v2/videos/901//like", 200, { success: true, message: "ok" })
            TestBackend.reply("POST", "/api/v2/videos/902//like", 500, { success: false, message: "busy" })
            open("/recovery-guide")
            const grid = findChild(page, "recoveryVideosGrid")
            tryVerify(() => grid.count === 2 && grid.itemAtIndex(1) !== null)
            waitForRendering(page)
            const first = grid.itemAtIndex(0)
            verify(findChild(first, "heartOutlined") !== null)
            mouseClick(findChild(first, "recoveryLikeButton"))
            mouseClick(findChild(first, "recoveryLikeButton"))
            tryVerify(() => findChild(grid.itemAtIndex(0), "heartFilled") !== null)
            compare(TestBackend.requestCount("POST", "/api/v2/videos/901//like"), 1, "two quick taps, one call")

            mouseClick(findChild(grid.itemAtIndex(1), "recoveryLikeButton"))
            tryVerify(() => TestBackend.requestCount("POST", "/api/v2/videos/902//like") === 1)
            wait(50)
            verify(findChild(grid.itemAtIndex(1), "heartFilled") !== null, "a failed call leaves the heart")
            compare(ViewTestSession.toasts().length, 0, "and shows nothing")
        }

        function test_guideEmptyAndError() {
            TestBackend.reply("GET", "/api/v2/recovery_guide", 200, guide([video(1, "x", false)], false))
            open("/recovery-guide")
            tryVerify(() => visibleNamed("recoveryGuideEmpty"))
            verify(!visibleNamed("recoveryGuideError"), "success false is an empty list, not an error")

            TestBackend.reply("GET", "/api/v2/recovery_guide", 500, { success: false, message: "Server is tired" })
            open("/recovery-guide")
            tryVerify(() => visibleNamed("recoveryGuideError"))
            verify(visibleText(page, "Server is tired"))
            verify(!visibleNamed("recoveryGuideEmpty"))
            // The page opened again loads again.
            TestBackend.reply("GET", "/api/v2/recovery_guide", 200, guide([video(1, "Start here", false)], true))
            open("/recovery-guide")
            tryVerify(() => visibleNamed("recoveryVideosGrid"))
            compare(page.count, 1)
            verify(!visibleNamed("recoveryGuideError"))

            TestBackend.hang("GET", "/api/v2/recovery_guide")
            open("/recovery-guide")
            tryVerify(() => visibleNamed("recoveryGuideLoading"))
        }

        function test_storiesBreatheThenQuoteThenTask() {
            push("/stories")
            const cubit = page.cubit
            verify(cubit !== null)
            tryVerify(() => visibleText(page, "شهيق") !== null, 2000, "the circle starts small: inhale")
            verify(visibleText(page, "خذ دقيقة من وقتك للتتنفس حيث يساعدك على تهدئة عقلك"))
            tryVerify(() => findChild(page, "storyBar0").fill > 0)
            compare(findChild(page, "storyBar1").fill, 0)

            waitForRendering(page)
            mouseClick(page, page.width * 0.75, page.height / 2)
            tryVerify(() => findChild(page, "storyQuote") !== null && findChild(page, "storyQuote").text.length > 0)
            compare(findChild(page, "storyBar0").fill, 1)
            mouseClick(page, page.width * 0.75, page.height / 2)
            tryCompare(Router, "location", "/help-task")
            compare(Router.depth, 2, "the task page replaces the stories")
        }

        function test_longPressPausesAndLeftTapOnTheFirstStoryCloses() {
            push("/stories")
            tryVerify(() => page.cubit.running)
            waitForRendering(page)
            mousePress(page, page.width * 0.75, page.height / 2)
            tryVerify(() => !page.cubit.running, 2000)
            const stopped = findChild(page, "storyBar0").fill
            wait(250)
            mouseRelease(page, page.width * 0.75, page.height / 2)
            compare(findChild(page, "storyBar0").fill, stopped, "the bar stands still")
            compare(page.cubit.currentIndex, 0, "releasing a long press does not move on")
            mouseClick(page, page.width * 0.25, page.height / 2)
            tryCompare(Router, "location", "/")
        }

        // Without a tap or a swipe (a keyboard, a screen reader) the stories have a way out too.
        function test_storiesCloseOnEscapeAndOnTheScreenReadersClose() {
            push("/stories")
            page.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            tryCompare(Router, "location", "/")

            push("/stories")
            const close = findChild(page, "storiesDismiss")
            verify(close !== null)
            compare(close.Accessible.role, Accessible.Button)
            compare(close.Accessible.name, "إغلاق")
            close.dismissed()
            tryCompare(Router, "location", "/")
        }

        function test_taskBoxOpensToOneTask() {
            TestBackend.setLanguage("en")
            push("/help-task")
            verify(visibleText(page, "Your Task"))
            verify(visibleText(page, "Open the box and do the task"))
            verify(visibleText(page, "Press to open the lock"))
            verify(!visibleNamed("taskView"))
            waitForRendering(page)
            mouseClick(findChild(page, "openBoxButton"))
            tryVerify(() => visibleNamed("taskView"))
            verify(visibleText(page, "Do this task now"))
            const text = findChild(page, "taskText").text
            verify(text.length > 0)
            tryVerify(() => findChild(page, "taskImage").status === Image.Ready, 2000, "the task's picture exists")
            tryVerify(() => !visibleNamed("openBoxView"))
            mouseClick(findChild(page, "taskDoneButton"))
            tryCompare(Router, "location", "/")
        }
    }
}
