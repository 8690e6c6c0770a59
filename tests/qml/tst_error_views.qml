import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest

// A page whose load failed, through its route with the test doubles: the error picture above
// the failure's message, in both languages, and nothing to press.
Item {
    id: root
    width: 360
    height: 690
    LayoutMirroring.enabled: Localization.rightToLeft
    LayoutMirroring.childrenInherit: true

    TestCase {
        name: "ErrorViews"
        when: windowShown

        property var page: null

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
        // Anything visible that a person could press: a button or a text reading "Retry".
        function pressable(item) {
            if (item.visible === false)
                return null
            if (item instanceof AbstractButton || item instanceof CustomButton
                    || (item instanceof Text && (item.text === "Retry" || item.text === "إعادة المحاولة")))
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = pressable(item.children[i])
                if (found)
                    return found
            }
            return null
        }

        function init() {
            TestBackend.reset()
        }
        function cleanup() {
            page = null
            Router.goTo("/")
        }

        // [route, its argument, the request that fails, the error view's name]
        function test_aFailedPageShowsThePictureAndTheMessageAndNoButton_data() {
            const pages = [
                ["/recovery-guide", undefined, "/api/v2/recovery_guide", "recoveryGuideError"],
                ["/recovery-capsules", undefined, "/api/v2/capsules", "capsulesError"],
                ["/invite-friends", undefined, "/api/v2/user/invitations", "invitationsError"],
                ["/notifications", undefined, "/api/user/notifications", "notificationsError"],
                ["/static-page", { isPrivacy: false }, "/api/v2/page/terms", "staticError"],
            ]
            const rows = []
            for (const language of ["ar", "en"])
                for (const p of pages)
                    rows.push({ tag: p[0] + " " + language, path: p[0], extra: p[1], request: p[2], name: p[3],
                                language: language })
            return rows
        }
        function test_aFailedPageShowsThePictureAndTheMessageAndNoButton(row) {
            TestBackend.setLanguage(row.language)
            WidgetKit.language = row.language
            TestBackend.reply("GET", row.request, 500, { success: false, message: "Server is tired" })
            open(row.path, row.extra)
            tryVerify(() => findChild(page, row.name) !== null && findChild(page, row.name).visible, 5000)
            const error = findChild(page, row.name)
            const picture = findChild(error, "errorPicture")
            const message = findChild(error, "errorMessage")
            verify(picture.visible)
            verify(String(picture.source).endsWith("assets/icons/error.svg"))
            compare(message.text, "Server is tired")
            verify(message.visible)
            verify(message.y > picture.y + picture.height)
            const button = pressable(error)
            verify(button === null, "nothing to press under the error: " + button)
            compare(findChild(page, "retryButton"), null)
        }
    }
}
