import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest

TestCase {
    id: testCase
    name: "Root"

    property var window: null

    function pageOf(view) {
        return view.currentItem ? view.currentItem.page : null
    }

    function createRoot() {
        const component = Qt.createComponent("qrc:/qt/qml/Tamsel/root/main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
    }

    function initTestCase() {
        createRoot()
    }

    function cleanupTestCase() {
        if (window)
            window.destroy()
    }

    function test_1_splashThenTheDecidedPage() {
        compare(window.title, "تامسل")
        const view = findChild(window.contentItem, "routerView")
        verify(view !== null)
        compare(Router.location, "/")
        tryVerify(function() { return pageOf(view) !== null })
        verify(findChild(pageOf(view), "splashLogo") !== null, "the splash shows its logo")
        verify(findChild(pageOf(view), "splashBackground") !== null)

        // With the doubles the session is a first run: the introduction comes next; offline
        // it has no slides, so it marks itself done and the login page is the only page.
        tryCompare(Router, "location", "/login", 5000)
        compare(Router.depth, 1)
        tryVerify(function() { return pageOf(view) && findChild(pageOf(view), "loginButton") !== null }, 3000)
        tryCompare(view.currentItem, "opacity", 1, 3000)
    }

    function test_2_biometricPageShowsTheLogo() {
        const view = findChild(window.contentItem, "routerView")
        Router.goTo("/biometric-auth")
        tryVerify(function() { return pageOf(view) && findChild(pageOf(view), "biometricLogo") !== null }, 3000)
        const logo = findChild(pageOf(view), "biometricLogo")
        tryCompare(logo, "status", Image.Ready, 3000)
        // A replacement right after another one still ends fully shown.
        Router.goTo("/")
        Router.goTo("/biometric-auth")
        tryVerify(function() { return !view.busy }, 3000)
        compare(view.currentItem.opacity, 1)
        verify(findChild(pageOf(view), "biometricLogo") !== null)
        Router.goTo("/")
    }

    function test_3_layoutFollowsTheLanguage() {
        const view = findChild(window.contentItem, "routerView")
        verify(view.LayoutMirroring.enabled, "Arabic lays out right to left")
        verify(!Context.isTablet)
    }

    function findShownText(item, text) {
        if (!item)
            return null
        if (item instanceof Text && item.text === text && item.visible && item.width > 0)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findShownText(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    // Regression: the root window never created its toast host, so no toast ever showed.
    function test_4_wrongPasswordShowsTheServersMessage() {
        const view = findChild(window.contentItem, "routerView")
        Router.goTo("/login")
        tryVerify(function() { return pageOf(view) && findChild(pageOf(view), "loginButton") !== null }, 3000)
        tryVerify(function() { return !view.busy }, 3000)
        TestBackend.reply("POST", "/api/v2/login", 401, { success: false, message: "كلمة المرور غير صحيحة" })
        const page = pageOf(view)
        findChild(page, "emailField").text = "sara@tamsel.test"
        findChild(page, "passwordField").text = "wrong-password"
        mouseClick(findChild(page, "loginButton"))
        tryVerify(function() { return TestBackend.requestCount("POST", "/api/v2/login") === 1 }, 3000)
        const host = findChild(window.Overlay.overlay, "toastHost")
        verify(host !== null, "the root window shows toasts")
        tryVerify(function() { return findShownText(host, "كلمة المرور غير صحيحة") !== null }, 3000,
                  "the server's message shows on screen")
        compare(ViewTestSession.toasts().length, 0, "the shown toast left the queue")
        // A toast goes away by itself.
        tryVerify(function() { return findShownText(host, "كلمة المرور غير صحيحة") === null }, 6000)
        TestBackend.reset()
    }

    // Regression: a rating request (push "general" / "rateapp") was taken in and never shown:
    // no view listened for it.
    function test_4_ratingRequestShowsTheRatingDialog() {
        compare(findChild(window, "ratingDialog"), null, "built by the first request")
        verify(ViewTestSession.receiveForegroundPush({ type: "general", subtype: "rateapp" }))
        tryVerify(function() { return findChild(window, "ratingDialog") !== null }, 3000,
                  "the root window shows the rating dialog")
        const dialog = findChild(window, "ratingDialog")
        tryVerify(function() { return dialog.opened }, 3000)
        verify(!NotificationPrompts.ratingDialogPending, "the request was taken")
        mouseClick(findChild(dialog.contentItem, "remindLaterButton"))
        tryVerify(function() { return !dialog.visible }, 3000)
    }

    // Regression: a language stored by an earlier run was read after the window was built,
    // so an English start kept the Arabic layout direction and the kit's Arabic arrows.
    function test_5_storedLanguageSetsTheDirectionOfEveryArrow_data() {
        return [
            { tag: "English", code: "en", rightToLeft: false },
            { tag: "Arabic", code: "ar", rightToLeft: true },
        ]
    }
    function test_5_storedLanguageSetsTheDirectionOfEveryArrow(data) {
        ViewTestSession.storeLanguage(data.code)
        // The router outlives the window: back at the splash, as a process starts, the wait
        // below sees the new window's own first navigation, not the page the test before
        // left. (Waiting at "/login" let that navigation come after the test's own, and take
        // the support page away under a slow, instrumented run.)
        Router.goTo("/")
        window.destroy()
        wait(0)
        createRoot()
        tryCompare(Router, "location", "/login", 5000)
        const view = findChild(window.contentItem, "routerView")
        tryVerify(function() { return view.LayoutMirroring.enabled === data.rightToLeft }, 3000)
        compare(WidgetKit.isEnglish, !data.rightToLeft)

        Router.goTo("/support")
        // The support page itself (its tabs tell it apart), shown and settled, found in the
        // same check that saw it settle: under the sanitizers the page found before the
        // transition ended was not the one shown after it.
        let support = null
        tryVerify(function() {
            support = pageOf(view)
            return support !== null && findChild(support, "supportTabs") !== null && !view.busy
        }, 10000)
        const back = findChild(support, "backArrow")
        compare(back.pointsRight, data.rightToLeft, "the back arrow points to the leading edge")
        const backButton = findChild(support, "backButton")
        const backX = backButton.mapToItem(view, 0, 0).x
        verify(data.rightToLeft ? backX > view.width / 2 : backX < view.width / 2, "and sits on the leading edge")

        const more = Qt.createComponent("qrc:/qt/qml/Tamsel/features/more_features/presentation/more_features_page.qml")
                       .createObject(view.currentItem, { inLayout: true, width: 360, height: 690 })
        verify(more !== null)
        compare(findChild(more, "backArrow").pointsRight, data.rightToLeft)
        compare(findChild(more, "picturesChevron").pointsRight, !data.rightToLeft,
                "row chevrons point to the trailing edge")
        more.destroy()
        // The manual's rows pointed back in English.
        const instruction = Qt.createComponent("qrc:/qt/qml/Tamsel/features/manual/presentation/app_instruction_widget.qml")
                              .createObject(view.currentItem, { width: 300 })
        verify(instruction !== null)
        compare(findChild(instruction, "instructionChevron").pointsRight, !data.rightToLeft,
                "the manual's row chevrons point to the trailing edge too")
        instruction.destroy()
        Router.goTo("/login")
    }

    // The texts of a shown page follow a language switch as it happens, the page staying the
    // one it was (the application's own switch: the language page's tiles and its holder).
    function test_6_aLanguageSwitchTranslatesTheShownPage() {
        const view = findChild(window.contentItem, "routerView")
        Router.goTo("/languages")
        let page = null
        tryVerify(function() {
            page = pageOf(view)
            return page !== null && findChild(page, "languageTile_en") !== null && !view.busy
        }, 5000)
        const title = findChild(page, "appBarTitle")
        const back = findChild(page, "defaultBackButton")
        compare(title.text, "تغيير اللغة")
        compare(back.Accessible.name, "رجوع")

        mouseClick(findChild(page, "languageTile_en"))
        tryCompare(title, "text", "Change Language", 3000)
        compare(back.Accessible.name, "Back", "the kit's texts follow too")
        verify(!view.LayoutMirroring.enabled, "English lays out left to right")
        verify(pageOf(view) === page, "the page was not built again")

        mouseClick(findChild(page, "languageTile_ar"))
        tryCompare(title, "text", "تغيير اللغة", 3000)
        compare(back.Accessible.name, "رجوع")
        verify(view.LayoutMirroring.enabled)
        verify(pageOf(view) === page)
        Router.goTo("/login")
    }
}
