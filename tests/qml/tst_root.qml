import QtQuick
import QtTest
import Tamsel

TestCase {
    id: testCase
    name: "Root"

    property var window: null

    function pageOf(view) {
        return view.currentItem ? view.currentItem.page : null
    }

    function initTestCase() {
        const component = Qt.createComponent("qrc:/qt/qml/Tamsel/root/main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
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
        compare(L.t("Login", "تسجيل الدخول"), "تسجيل الدخول")
        verify(!Context.isTablet)
    }
}
