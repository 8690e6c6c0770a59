import QtQuick
import QtTest
import Tamsel
import TamselTest

TestCase {
    id: testCase
    name: "Register"
    when: windowShown

    property var window: null

    function pageOf(view) {
        return view.currentItem ? view.currentItem.page : null
    }

    function openRegister() {
        const view = findChild(window.contentItem, "routerView")
        Router.goTo("/register")
        tryVerify(function() { return pageOf(view) && findChild(pageOf(view), "registerButton") !== null }, 3000)
        tryVerify(function() { return !view.busy }, 3000)
        return pageOf(view)
    }

    function errorTextOf(field) {
        return field.errorText
    }

    function initTestCase() {
        const component = Qt.createComponent("qrc:/qt/qml/Tamsel/root/main.qml")
        verify(component.status === Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        // Let the start-up settle (an onboarding without slides ends on the login page).
        tryCompare(Router, "location", "/login", 5000)
    }

    function cleanup() {
        ViewTestSession.setGoogleAccount("", "")
        ViewTestSession.signOut()
        TestBackend.reset()
    }

    function cleanupTestCase() {
        Router.goTo("/")
        if (window)
            window.destroy()
    }

    function test_1_fieldsInOrder() {
        const page = openRegister()
        compare(findChild(page, "registerHeader").text, "تسجيل حساب جديد")
        const names = ["firstNameField", "userNameField", "emailField", "genderField", "passwordField", "confirmationField"]
        const titles = ["الإسم", "اسم المستخدم", "البريد الإلكتروني", "تحديد النوع", "كلمة المرور", "تأكيد كلمة المرور"]
        let lastY = -1
        for (let i = 0; i < names.length; ++i) {
            const field = findChild(page, names[i])
            verify(field !== null, names[i])
            compare(field.title, titles[i])
            const y = field.mapToItem(page, 0, 0).y
            verify(y > lastY, names[i] + " comes after the field before it")
            lastY = y
        }
        verify(findChild(page, "passwordField").obscureText, "passwords are hidden at start")
        compare(findChild(page, "registerButton").text, "إنشاء حساب")
        compare(findChild(page, "loginLink").text, "تسجيل الدخول")
    }

    function test_2_emptyFormShowsErrorsUnderTheFields() {
        const page = openRegister()
        mouseClick(findChild(page, "registerButton"))
        compare(findChild(page, "firstNameField").errorText, "يرجى إدخال الإسم")
        compare(findChild(page, "userNameField").errorText, "يرجى إدخال اسم المستخدم")
        compare(findChild(page, "emailField").errorText, "البريد الإليكتروني غير صحيح")
        compare(findChild(page, "confirmationField").errorText, "يرجى تأكيد كلمة المرور")
        compare(page.cubit.state, "ResetValidation", "nothing was sent")
    }

    function test_3_enterMovesToTheNextField() {
        const page = openRegister()
        const first = findChild(page, "firstNameField")
        first.textField.forceActiveFocus()
        first.textField.insert(0, "Sara")
        first.textField.textEdited()
        compare(page.cubit.firstName, "Sara")
        first.textField.accepted() // Enter
        verify(findChild(page, "userNameField").textField.focus, "Enter goes to the user name")
        findChild(page, "confirmationField").textField.accepted()
        compare(page.cubit.state, "ResetValidation", "Enter on the last field presses register")
        compare(findChild(page, "emailField").errorText, "البريد الإليكتروني غير صحيح")
    }

    function test_4_userNameCheckLineAndItsError() {
        const page = openRegister()
        const status = findChild(page, "userNameStatus")
        const field = findChild(page, "userNameField")
        field.text = "sara_noor"
        page.cubit.userName = "sara_noor"
        // The check runs now (no waiting for the debounce): the busy line shows at once.
        page.cubit.verifyUserName("sara_noor")
        verify(status.visible)
        compare(status.text, "جاري التحقق من اسم المستخدم...")
        // The test network is offline: the check fails and its message lands under the field.
        tryVerify(function() { return page.cubit.state === "VerifyUserNameError" }, 5000)
        verify(field.errorText.length > 0, "the failure shows under the user-name field")
        compare(field.errorText, page.cubit.userNameCheckError)
        verify(!status.visible, "no availability line while the name is refused")
    }

    // "layla_new متاح" read left to right from its Latin name and stood at the left edge of
    // the Arabic page; the name is isolated, so the line reads right to left from its edge.
    function test_4b_availableNameLineReadsInThePageDirection() {
        TestBackend.reply("POST", "/api/v2/check_username", 200, { success: true, message: "ok" })
        const page = openRegister()
        const status = findChild(page, "userNameStatus")
        findChild(page, "userNameField").text = "layla_new"
        page.cubit.userName = "layla_new"
        page.cubit.verifyUserName("layla_new")
        tryVerify(function() { return page.cubit.userNameAvailable }, 5000)
        verify(status.visible)
        verify(status.text.indexOf("layla_new") >= 0 && status.text.indexOf("متاح") >= 0, status.text)
        compare(status.effectiveHorizontalAlignment, Text.AlignRight, "the line starts at the Arabic reading edge")
    }

    function test_5_socialSectionUnderTheLoginRow() {
        const page = openRegister()
        const social = findChild(page, "registerSocialLogin")
        verify(social !== null)
        verify(social.mapToItem(page, 0, 0).y > findChild(page, "loginLink").mapToItem(page, 0, 0).y)
        verify(page.loginCubit !== null)
        compare(social.cubit, page.loginCubit)
        verify(findChild(social, "appleButton") !== null)
        verify(findChild(social, "googleButton") !== null)
    }

    // The registration page replaced the login page here (the router went straight to it):
    // its Google button still reaches a live shared login holder.
    function test_6_googleButtonSignsInThroughTheSharedLoginHolder() {
        const page = openRegister()
        const scroll = findChild(page, "registerScroll")
        scroll.contentY = scroll.contentHeight - scroll.height // the social section is at the end
        const asked = ViewTestSession.googleSignInCount()
        mouseClick(findChild(page, "googleButton"))
        tryCompare(page.loginCubit, "state", "SocialLoginError", 3000)
        compare(ViewTestSession.googleSignInCount(), asked + 1, "the sign-in layer was asked")
        compare(page.loginCubit.stateData.message, "Login Cancelled")
        compare(Router.location, "/register", "a cancelled chooser keeps the page")

        TestBackend.reply("POST", "/api/v2/social/login", 200,
                          { success: true, message: "Welcome", data: { token: "tok-google", verified: false } })
        ViewTestSession.setGoogleAccount("g-7", "sara@example.com")
        mouseClick(findChild(page, "googleButton"))
        tryCompare(Router, "location", "/app-layout", 5000)
        compare(ViewTestSession.googleSignInCount(), asked + 2)
        compare(TestBackend.requestCount("POST", "/api/v2/social/login"), 1)
    }

    // "Next" and "Skip" slide on the ease-in curve for 300 ms and land exactly on their page,
    // in the right-to-left layout too.
    function test_onboardingNextAndSkipSlideToTheirPage() {
        const slide = { image: "qrc:/assets/images/rating_image.png", image_extension: "png" }
        TestBackend.reply("GET", "/api/splashes", 200, { success: true, data: [slide, slide, slide] })
        const view = findChild(window.contentItem, "routerView")
        Router.goTo("/onboarding")
        tryVerify(function() { return pageOf(view) && findChild(pageOf(view), "continueButton") !== null }, 3000)
        tryVerify(function() { return !view.busy }, 3000)
        const page = pageOf(view)
        const slides = findChild(page, "onboardingSlides")
        tryCompare(slides, "count", 3, 3000)
        const start = slides.contentX
        mouseClick(findChild(page, "continueButton"))
        wait(120)
        const early = Math.abs(slides.contentX - start) / slides.width
        verify(early > 0 && early < 0.3, "ease-in: slow at first (" + early + ")")
        tryVerify(function() { return slides.contentX === slides.itemAtIndex(1).x }, 1000,
                  "the second picture fills the view")
        compare(slides.currentIndex, 1)
        mouseClick(findChild(page, "skipButton"))
        tryVerify(function() { return slides.contentX === slides.itemAtIndex(2).x }, 1000,
                  "the last picture fills the view")
        compare(slides.currentIndex, 2)
        compare(findChild(page, "continueButton").text, "ابدأ")
        Router.goTo("/login")
    }
}
