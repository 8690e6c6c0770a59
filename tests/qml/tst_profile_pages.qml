import QtQuick
import QtTest
import Tamsel
import TamselTest

Item {
    id: root
    width: 360
    height: 690

TestCase {
    id: testCase
    name: "ProfilePages"
    when: windowShown

    readonly property var member: ({
        id: 1, name: "Ahmad Salem", first_name: "Ahmad", user_name: "ahmad_salem", email: "member@tamsel.test",
        gender: "M", picture: "", is_female_verified: false, has_pending_verification_request: false
    })

    function loadProfile(changes) {
        const profile = Object.assign({}, member, changes || {})
        TestBackend.setOnline(true)
        TestBackend.reply("GET", "/api/v2/user", 200, { success: true, message: "", data: profile })
        Router.goTo("/profile")
        const cubit = Router.top.holder("profileCubit")
        cubit.startGetProfile(false)
        tryCompare(cubit, "state", "GetProfileSuccess")
        return cubit
    }

    function open(path, file) {
        Router.goTo(path)
        const component = Qt.createComponent("qrc:/qt/qml/Tamsel/features/profile/presentation/" + file)
        verify(component.status === Component.Ready, component.errorString())
        const page = createTemporaryObject(component, root, { route: Router.top, width: 360, height: 690 })
        verify(page !== null)
        return page
    }

    function entryKeys(page) {
        const keys = []
        for (const key of ["account", "notifications", "biometric", "darkMode", "counter", "theme", "terms", "logout"]) {
            const entry = findChild(page, "settingsEntry_" + key)
            if (entry)
                keys.push({ key: key, y: entry.mapToItem(page, 0, 0).y, label: findChild(entry, "settingsEntryLabel").text })
        }
        keys.sort((a, b) => a.y - b.y)
        return keys
    }

    function init() {
        TestBackend.reset()
        TestBackend.setLanguage("en")
        ViewTestSession.clearToasts()
    }
    function cleanup() {
        ViewTestSession.reset()
        TestBackend.setLanguage("ar")
        Router.goTo("/")
    }

    function test_entriesInOrder_data() {
        return [
            { tag: "with biometrics", biometrics: true,
              labels: ["My Account", "Notifications", "Set biometric", "Dark Mode", "Counter Settings", "App Theme", "Terms of Use", "Logout"] },
            { tag: "without biometrics", biometrics: false,
              labels: ["My Account", "Notifications", "Dark Mode", "Counter Settings", "App Theme", "Terms of Use", "Logout"] },
        ]
    }
    function test_entriesInOrder(data) {
        ViewTestSession.setDeviceSupportsBiometrics(data.biometrics)
        loadProfile()
        const page = open("/profile", "profile_page.qml")
        compare(findChild(page, "appBarTitle").text, "Global Settings")
        compare(findChild(page, "profileName").text, "Ahmad Salem")
        compare(entryKeys(page).map(e => e.label), data.labels)
        compare(findChild(findChild(page, "settingsEntry_darkMode"), "settingsEntrySwitch").visible, true)
        compare(findChild(findChild(page, "settingsEntry_account"), "settingsEntrySwitch").visible, false)
    }

    function test_arrowEntriesOpenTheirPages() {
        loadProfile()
        const page = open("/profile", "profile_page.qml")
        const expected = { account: "/edit-profile", notifications: "/notifications-settings", counter: "/counter-settings",
                           theme: "/app-colors", terms: "/terms-privacy" }
        for (const key in expected) {
            Router.goTo("/profile")
            mouseClick(findChild(page, "settingsEntry_" + key))
            compare(Router.location, expected[key], key)
        }
    }

    function test_logoutChecksTheConnectionFirst() {
        loadProfile()
        const page = open("/profile", "profile_page.qml")
        const dialog = findChild(page, "logoutDialog")
        TestBackend.setOnline(false)
        mouseClick(findChild(page, "settingsEntry_logout"))
        tryVerify(() => ViewTestSession.toasts().join("|") === "Check your internet connection")
        verify(!dialog.visible)

        TestBackend.setOnline(true)
        mouseClick(findChild(page, "settingsEntry_logout"))
        tryCompare(dialog, "visible", true)
        compare(findChild(dialog.contentItem, "dialogTitle").text, "Confirm Logout")
        mouseClick(findChild(dialog.contentItem, "cancelButton"))
        tryCompare(dialog, "visible", false)
        compare(TestBackend.requestCount("POST", "/api/logout"), 0)
    }

    function test_verificationEntry_data() {
        return [
            { tag: "man", changes: { gender: "M" }, verified: false, button: "" },
            { tag: "verified", changes: { gender: "F", is_female_verified: true }, verified: true, button: "" },
            { tag: "pending", changes: { gender: "F", has_pending_verification_request: true }, verified: false,
              button: "Request under review", opens: "/profile" },
            { tag: "not verified", changes: { gender: "F" }, verified: false,
              button: "The account is not authenticated, trust to benefit more", opens: "/female-verification" },
        ]
    }
    function test_verificationEntry(data) {
        loadProfile(data.changes)
        const page = open("/profile", "profile_page.qml")
        compare(findChild(page, "verifiedEntry").visible, data.verified)
        if (data.verified)
            compare(findChild(page, "verifiedText").text, "Your account is verified now")
        const button = findChild(page, "verificationButton")
        compare(button.visible, data.button.length > 0)
        if (data.button.length > 0) {
            compare(findChild(button, "verificationButtonText").text, data.button)
            mouseClick(button)
            compare(Router.location, data.opens)
        }
    }

    function test_editPageCards() {
        loadProfile()
        const page = open("/edit-profile", "edit_profile_page.qml")
        compare(findChild(page, "appBarTitle").text, "Profile")
        const cards = ["nameCard", "userNameCard", "emailCard", "passwordCard", "genderCard", "deleteAccountButton"]
        let lastY = -1
        for (const name of cards) {
            const y = findChild(page, name).mapToItem(page, 0, 0).y
            verify(y > lastY, name + " in order")
            lastY = y
        }
        compare(findChild(findChild(page, "nameCard"), "cardValue").text, "Ahmad")
        compare(findChild(findChild(page, "emailCard"), "cardValue").text, "member@tamsel.test")
        compare(findChild(findChild(page, "genderCard"), "cardValue").text, "Male")
        compare(findChild(findChild(page, "passwordCard"), "cardValue").text, "*****************")
        mouseClick(findChild(page, "passwordCard"))
        compare(Router.location, "/change-password")
    }

    function test_userNameCardMessages() {
        loadProfile()
        const page = open("/edit-profile", "edit_profile_page.qml")
        const card = findChild(page, "userNameCard")
        const field = findChild(card, "userNameField")
        const status = findChild(card, "userNameStatus")
        verify(field.readOnly, "typed into only in editing mode")
        compare(status.text, "ahmad_salem Available")
        compare(findChild(card, "userNameRules").text.replace(/<[^>]+>/g, ""),
                "You can use English letters and numbers as well as underscores. The minimum length is 5 characters.")

        mouseClick(findChild(card, "userNameButton"))
        tryCompare(field, "readOnly", false)
        tryCompare(field, "activeFocus", true)

        TestBackend.reply("POST", "/api/v2/check_username", 422, { success: false, message: "The user name has already been taken." })
        field.selectAll()
        keyClick(Qt.Key_Delete)
        keySequence("sara_x")
        tryCompare(status, "text", "The user name has already been taken.", 3000)
        compare(status.color, "#f44336")
        compare(TestBackend.requestCount("POST", "/api/v2/check_username"), 1)

        // Too short to save: the toast, nothing sent.
        field.selectAll()
        keyClick(Qt.Key_Delete)
        keySequence("sara")
        mouseClick(findChild(card, "userNameButton"))
        compare(ViewTestSession.toasts(), ["User name must be at least 5 characters long"])
        compare(TestBackend.requestCount("POST", "/api/settings/account"), 0)
    }

    function test_deletionDialogStartsTheDeletion() {
        loadProfile()
        const page = open("/edit-profile", "edit_profile_page.qml")
        TestBackend.reply("DELETE", "/api/user", 500, { message: "boom" })
        mouseClick(findChild(page, "deleteAccountButton"))
        const dialog = findChild(page, "deleteAccountDialog")
        tryCompare(dialog, "visible", true)
        compare(findChild(dialog.contentItem, "dialogTitle").text, "Do you really want to delete your account?")
        mouseClick(findChild(dialog.contentItem, "confirmButton"))
        tryCompare(dialog, "visible", false)
        tryCompare(page.cubit, "state", "DeleteAccountError")
        tryCompare(findChild(page, "deletionLoading"), "visible", false)
        verify(page.cubit.hasProfile, "a failed deletion keeps the user signed in")
    }

    function test_completeProfileForm() {
        loadProfile({ user_name: "", gender: null })
        const page = open("/complete-profile", "complete_profile_page.qml")
        compare(findChild(page, "appBarTitle").text, "Complete Profile")
        compare(findChild(page, "nameField").text, "Ahmad Salem")
        compare(findChild(page, "emailField").text, "member@tamsel.test")
        const dropdown = findChild(page, "genderDropdown")
        compare(findChild(dropdown, "dropdownBox").currentIndex, -1)

        // Save with an empty user name: the field's error, nothing sent.
        mouseClick(findChild(page, "saveButton"))
        compare(findChild(page, "userNameField").errorText, "Please enter the user name")
        compare(TestBackend.requestCount("POST", "/api/settings/account"), 0)

        page.cubit.selectGender("F")
        compare(findChild(dropdown, "dropdownBox").currentText, "Female")
        TestBackend.reply("POST", "/api/v2/check_username", 200, { success: true })
        const field = findChild(page, "userNameField").textField
        field.forceActiveFocus()
        keySequence("sara_x")
        tryCompare(findChild(page, "userNameStatus"), "text", "sara_x Available", 3000)
        compare(findChild(page, "userNameField").errorText, "")

        TestBackend.reply("POST", "/api/settings/account", 200,
                          { success: true, message: "ok", data: { user: Object.assign({}, member, { user_name: "sara_x", gender: "F" }) } })
        mouseClick(findChild(page, "saveButton"))
        tryVerify(() => ViewTestSession.toasts().join("|") === "Profile Completed Successfully")
        compare(TestBackend.requestCount("POST", "/api/settings/account"), 1)
    }
}
}
