import QtQuick
import QtTest
import Tamsel
import TamselTest

// The static pages, the app manual, the no-connection page and the maintenance page as a
// person sees them, pages reached through the router with canned back-end answers.
Item {
    id: root
    width: 360
    height: 690

    RouterView {
        id: routerView
        anchors.fill: parent
    }

    TestCase {
        id: testCase
        name: "StaticPages"
        when: windowShown

        function page() { return routerView.currentItem ? routerView.currentItem.page : null }

        function findText(item, text) {
            if (!item)
                return null
            if (item instanceof Text && item.text === text && item.visible)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findText(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        function open(location, args) {
            Router.goTo(location, args)
            tryVerify(function() { return page() !== null && Router.location === location && !routerView.busy }, 3000)
            return page()
        }

        function waitFor(name) {
            let found = null
            tryVerify(function() { found = findChild(page(), name); return found !== null && found.visible }, 3000,
                      "shows " + name)
            return found
        }

        function init() {
            setLanguage("en")
            TestBackend.setOnline(true)
            Theme.darkMode = false
        }

        function setLanguage(code) {
            TestBackend.setLanguage(code)
            WidgetKit.language = code
        }

        function test_termsPageOpensEitherPage() {
            TestBackend.replyFile("GET", "/api/v2/page/privacy", 200, "static/page_terms.json")
            open("/terms-privacy")
            verify(findText(page(), "Terms of Use"))
            verify(findText(page(), "Terms and Conditions"))
            mouseClick(findChild(page(), "privacyEntry"))
            tryCompare(Router, "location", "/static-page", 3000)
            tryVerify(function() { return page() && findText(page(), "Privacy Policy") !== null }, 3000)
            const html = waitFor("htmlText")
            compare(html.textFormat, Text.RichText)
            verify(html.text.indexOf("Be kind.") >= 0)
            compare(TestBackend.requestCount("GET", "/api/v2/page/privacy"), 1)

            // The back button closes the page.
            tryVerify(function() { return !routerView.busy }, 3000)
            mouseClick(findChild(page(), "defaultBackButton"))
            tryCompare(Router, "location", "/terms-privacy", 3000)
        }

        function test_staticPageStates() {
            TestBackend.hang("GET", "/api/v2/page/terms")
            open("/static-page", { isPrivacy: false })
            verify(findText(page(), "Terms and Conditions"))
            waitFor("staticLoading")

            TestBackend.reply("GET", "/api/v2/page/terms", 500, '{"success": false, "message": "Server is down"}')
            open("/static-page", { isPrivacy: false })
            waitFor("staticError")
            verify(findText(page(), "Server is down"))

            TestBackend.fail("GET", "/api/v2/page/terms")
            open("/static-page", { isPrivacy: false })
            waitFor("staticError")
            verify(findText(page(), "No internet connection"))
            verify(findChild(page(), "retryButton") === null)
            // The page opened again asks for the same document again and shows it.
            TestBackend.replyFile("GET", "/api/v2/page/terms", 200, "static/page_terms.json")
            open("/static-page", { isPrivacy: false })
            verify(waitFor("htmlText").text.indexOf("Be kind.") >= 0)
            compare(TestBackend.requestCount("GET", "/api/v2/page/privacy"), 0)

            // A page without content is an empty page, not an error.
            TestBackend.replyFile("GET", "/api/v2/page/terms", 200, "static/page_without_content.json")
            open("/static-page", { isPrivacy: false })
            compare(waitFor("htmlText").text, "")
            verify(findChild(page(), "staticError") === null)
        }

        function test_manualListOpensAnInstruction() {
            TestBackend.replyFile("GET", "/api/v2/instructions", 200, "static/instructions.json")
            open("/appInstructions")
            verify(findText(page(), "App Manual"))
            const list = waitFor("instructionsList")
            tryCompare(list, "count", 3, 3000)
            verify(findText(list, "Joining a tribe"))
            verify(findText(list, "Starting the counter"))

            const first = list.itemAtIndex(0)
            mouseClick(first)
            tryCompare(Router, "location", "/singleAppInstruction", 3000)
            tryVerify(function() { return page() && findChild(page(), "singleInstructionTitle") !== null }, 3000)
            compare(findChild(page(), "singleInstructionTitle").text, "Joining a tribe")
            verify(findText(page(), "Joining a tribe"), "the app bar shows the title too")
            verify(findChild(page(), "htmlText").text.indexOf("Send a join request.") >= 0)
        }

        function test_manualEmptyAndFailedLookTheSame() {
            TestBackend.reply("GET", "/api/v2/instructions", 200, '{"success": true, "data": []}')
            open("/appInstructions")
            waitFor("manualEmpty")
            verify(findText(page(), "No Data"))

            setLanguage("ar")
            TestBackend.fail("GET", "/api/v2/instructions")
            open("/appInstructions")
            waitFor("manualEmpty")
            verify(findText(page(), "لا يوجد بيانات"))
            verify(findText(page(), "دليل استخدام التطبيق"))
        }

        function test_noConnectionRetry() {
            Router.goTo("/terms-privacy")
            Context.pushNamed("/noConnection")
            tryVerify(function() { return page() && findChild(page(), "retryButton") !== null && !routerView.busy }, 3000)
            verify(findText(page(), "No internet connection"))
            verify(!page().canPop)

            // Still offline: the page stays.
            TestBackend.setOnline(false)
            mouseClick(findChild(page(), "retryButton"))
            wait(200)
            compare(Router.location, "/noConnection")

            // Back online: the page below comes back.
            TestBackend.setOnline(true)
            mouseClick(findChild(page(), "retryButton"))
            tryCompare(Router, "location", "/terms-privacy", 3000)
        }

        function test_maintenancePage() {
            setLanguage("ar")
            open("/server-crash-screen")
            verify(findText(page(), "سنعود إليكم قريباً!"))
            compare(findChild(page(), "maintenanceMessage").text, "نقوم حاليا بإجراءات صيانة للسيرفر لتحسين الأداء والأمان")
            compare(findChild(page(), "maintenanceThanks").text, "شكراً لصبركم وتفهمكم")
            tryCompare(findChild(page(), "fixesImage"), "status", Image.Ready, 3000)
            tryCompare(findChild(page(), "spotlightBackground"), "status", Image.Ready, 3000)
            verify(findChild(page(), "retryButton") === null && findChild(page(), "defaultBackButton") === null,
                   "nothing to press")
        }
    }
}
