import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel

// The recovery and change pages as a person sees them (Arabic, the default language):
// field errors, the eye buttons, the keyboard and the resend countdown.
Item {
    id: host
    width: 360
    height: 690

    TestCase {
        name: "PasswordFlows"
        when: windowShown

        // The router is the process's own: leave it where the other view tests expect it.
        function cleanupTestCase() { Router.goTo("/") }

        function openPage(path, view) {
            Router.goTo(path)
            const component = Qt.createComponent("qrc:/qt/qml/Tamsel/" + view)
            verify(component.status === Component.Ready, component.errorString())
            return createTemporaryObject(component, host, { route: Router.top, width: 360, height: 690 })
        }

        function errorUnder(field) {
            // The kit's form field shows its error as its last child.
            const label = field.children[field.children.length - 1]
            return label.visible ? label.text : ""
        }

        function typeInto(field, text) {
            field.textField.forceActiveFocus()
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function test_emailPageAsksForAValidAddress() {
            const page = openPage("/forgot-password", "features/forget_password/presentation/forget_password_page.qml")
            const field = findChild(page, "emailField")
            const button = findChild(page, "resetButton")
            verify(field && button)
            compare(findChild(page, "header").title, "نسيت كلمة المرور؟")
            compare(button.text, "إعادة تعيين كلمة المرور")
            compare(errorUnder(field), "")

            mouseClick(button)
            compare(errorUnder(field), "البريد الإليكتروني غير صحيح")

            // Typing reaches the holder; Enter submits like the button.
            typeInto(field, "bad")
            compare(page.cubit.email, "bad")
            keyClick(Qt.Key_Return)
            compare(errorUnder(field), "البريد الإليكتروني غير صحيح")
        }

        function test_emailPageOpensEmpty() {
            let page = openPage("/forgot-password", "features/forget_password/presentation/forget_password_page.qml")
            typeInto(findChild(page, "emailField"), "a@b.co")
            compare(page.cubit.email, "a@b.co")
            page.destroy()
            page = openPage("/forgot-password", "features/forget_password/presentation/forget_password_page.qml")
            compare(findChild(page, "emailField").text, "")
        }

        function test_newPasswordPageShowsEachFieldsError() {
            const page = openPage("/reset-password", "features/forget_password/presentation/reset_password_page.qml")
            const password = findChild(page, "passwordField")
            const confirmation = findChild(page, "confirmationField")
            typeInto(password, "abcdef")
            // Enter moves on to the confirmation, then submits.
            keyClick(Qt.Key_Return)
            verify(confirmation.textField.activeFocus)
            typeInto(confirmation, "abcdeg")
            keyClick(Qt.Key_Return)
            compare(errorUnder(password), "")
            compare(errorUnder(confirmation), "كلمة المرور غير متطابقة")

            // The eye shows and hides the typed text.
            compare(password.textField.echoMode, TextInput.Password)
            mouseClick(findChild(password, "eyeButton"))
            compare(password.textField.echoMode, TextInput.Normal)
            compare(confirmation.textField.echoMode, TextInput.Password)
        }

        function test_codePageCountsDownBeforeOfferingSend() {
            const page = openPage("/reset-password-otp", "features/forget_password/presentation/reset_password_otp_page.qml")
            // The header of the e-mail verification page.
            compare(findChild(page, "header").title, "اذهب للايميل وأدخل الكود")
            const label = findChild(page, "countdownLabel")
            verify(label.visible)
            verify(label.text === "00:60" || label.text === "00:59")
            verify(!findChild(page, "sendButton").visible)
            compare(findChild(page, "checkButton").text, "تأكيد البريد")
            compare(findChild(page, "codeField").textField.maximumLength, 6)
        }

        function test_changePageChecksTheCurrentPasswordAndTabOrder() {
            const page = openPage("/change-password", "features/change_password/presentation/change_password_page.qml")
            const current = findChild(page, "currentPasswordField")
            const next = findChild(page, "newPasswordField")
            const confirmation = findChild(page, "confirmationField")
            verify(current.textField.activeFocus, "the first field has the keyboard")
            typeInto(current, "12345")
            keyClick(Qt.Key_Tab)
            verify(next.textField.activeFocus)
            mouseClick(findChild(page, "confirmButton"))
            compare(errorUnder(current), "كلمة المرور يجب أن تكون 6 حروف على الأقل")
            compare(errorUnder(next), "يرجى إدخال كلمة المرور")
            compare(errorUnder(confirmation), "يرجى إدخال كلمة المرور")
            // The two texts, then the picture 48 below them.
            const header = findChild(page, "resetPasswordHeader")
            compare(header.title, "تغيير كلمة المرور الحالية")
            const picture = findChild(page, "resetPasswordPicture")
            compare(picture.y, header.y + header.height + ScreenUtil.h(48))
        }
    }
}
