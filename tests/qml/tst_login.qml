import QtQuick
import QtTest
import Tamsel
import TamselTest

// The login page on its route's own holder, without the root window.
Item {
    id: root
    width: 360
    height: 690

    property var page: null

    Component {
        id: pageComponent
        LoginPage { anchors.fill: parent }
    }

    TestCase {
        name: "LoginPage"
        when: windowShown

        function findText(item, text) {
            if (!item)
                return null
            if (item instanceof Text && item.text === text && item.visible)
                return item
            const kids = item.children
            for (let i = 0; i < kids.length; ++i) {
                const found = findText(kids[i], text)
                if (found)
                    return found
            }
            return null
        }

        function typeText(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        // Waits until every row and column of `item` has placed its children. A positioner
        // places them once when it is completed, while the page's width is still 0 (the eye
        // then sits left of the window), and again at the next polish. waitForRendering alone
        // is not enough: a frame still in flight from the previous test can end it before that
        // polish, and a click then lands where the eye is not.
        function waitUntilLaidOut(item) {
            const pending = [item]
            while (pending.length > 0) {
                const next = pending.pop()
                verify(waitForItemPolished(next), "laid out")
                for (let i = 0; i < next.children.length; ++i)
                    pending.push(next.children[i])
            }
        }

        function init() {
            TestBackend.setLanguage("en"); WidgetKit.language = "en"
            Router.goTo("/login")
            root.page = createTemporaryObject(pageComponent, root, { route: Router.top })
            verify(root.page !== null)
            verify(root.page.cubit !== null, "the route hands the page the shared login holder")
            waitForRendering(root.page)
            waitUntilLaidOut(root.page)
        }

        // Each test starts with a fresh login holder: the page is closed once its route has
        // left the stack, so that it resets the shared holder (fields, state, the eye) instead
        // of handing it on to the next test's page.
        function cleanup() {
            TestBackend.reset()
            Router.goTo("/")
            root.page.destroy()
            tryVerify(function() { return root.page === null }, 2000, "the page is gone")
        }

        function cleanupTestCase() {
            Router.goTo("/")
            TestBackend.setLanguage("ar"); WidgetKit.language = "ar"
        }

        function test_showsItsFieldsAndButtons() {
            const page = root.page
            verify(findChild(page, "emailField"))
            verify(findChild(page, "passwordField").textField.echoMode === TextInput.Password, "the password is hidden")
            verify(findText(page, "Welcome Again"))
            verify(findText(page, "Login to use our services"))
            verify(findText(page, "login"))
            verify(findText(page, "Or continue with"))
            verify(findChild(page, "googleButton"))
            verify(findChild(page, "appleButton"))
            verify(findText(page, "Register new account"))
            verify(findText(page, "forgot your password ?"))
            verify(findText(page, "You have a problem?"))

            mouseClick(findChild(page, "passwordEye"))
            tryCompare(findChild(page, "passwordField").textField, "echoMode", TextInput.Normal, 2000)
        }

        function test_enterSubmitsAndServerFieldErrorsShowUnderTheirFields() {
            TestBackend.reply("POST", "/api/v2/login", 422, {
                success: false, message: "These credentials are not known",
                errors: { email: ["These credentials are not known"] }
            })
            const page = root.page
            const email = findChild(page, "emailField")
            const password = findChild(page, "passwordField")
            verify(!email.textField.activeFocus && !password.textField.activeFocus,
                   "no field takes the keyboard when the page opens")

            // Empty form: the form's own checks, nothing sent.
            password.textField.forceActiveFocus()
            keyClick(Qt.Key_Return)
            verify(findText(email, "Please enter a valid email"))
            verify(findText(password, "Please enter your password"))
            compare(TestBackend.requestCount("POST", "/api/v2/login"), 0)

            email.textField.forceActiveFocus()
            typeText("nobody@tamsel.test")
            keyClick(Qt.Key_Tab)
            verify(password.textField.activeFocus, "Tab goes from e-mail to password")
            typeText("Tamsel@123")
            keyClick(Qt.Key_Return)

            tryVerify(function() { return TestBackend.requestCount("POST", "/api/v2/login") === 1 }, 3000,
                      "Enter in the password field sends the form")
            tryCompare(page.cubit, "state", "LoginError", 3000)
            compare(email.errorText, "These credentials are not known")
            verify(findText(email, "These credentials are not known") !== null)
            verify(!password.hasError)
            compare(email.text, "nobody@tamsel.test", "the fields keep their text")
            compare(page.cubit.state, "LoginError")
        }

        function test_cancelledSocialSignInEndsTheOverlay() {
            const page = root.page
            mouseClick(findChild(page, "googleButton"))
            tryCompare(page.cubit, "state", "SocialLoginError", 3000)
            compare(page.cubit.stateData.message, "Login Cancelled")
        }
    }
}
