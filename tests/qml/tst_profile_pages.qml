import QtQuick
import QtTest
import Tamsel
import TamselTest
import "tap_through.js" as TapThrough

Item {
    id: root
    width: 360
    height: 690

TestCase {
    id: testCase
    name: "ProfilePages"
    when: windowShown

    // The profile of tests/data/profile/member.json, without a picture.
    readonly property var member: ({"id": 1, "name": "Ahmad Salem", "first_name": "Ahmad", "last_name": "Salem", "user_name": "ahmad_salem", "email": "member@tamsel.test", "verified": true, "has_password": true, "gender": "M", "picture": "", "avatar": 1, "challenge_cups": 7, "ranking": 14, "tribe_notifications_enabled": true, "pending_posts": null, "is_super_admin": false, "user_international_tribe": "1", "apple_version": "4.6", "profile_completed": true, "is_social_login": false, "is_badged": true, "badge_name": "Mentor", "unread_notifications": 3, "pending_stories": 0, "female_verification_requests_count": "2", "journey_start_date": "2024-02-20", "daily_tracker_points": 11, "daily_tracked": false, "muted_at": "2024-03-01 09:00:00", "unmute_at": "2024-03-02 09:00:00", "is_currently_muted": true, "partially_banned_at": null, "max_number_of_tribe_members": "12", "users_questions": {"question_one": 27, "question_two": "Jordan", "question_three": "Jordan", "question_four": "Single", "question_five": "Pornography and Masturbation", "question_six": "Regularly (Multiple Times a Week)", "question_seven": "4 to 6 Years", "question_eight": "14 years", "question_nine": "Internet", "question_ten": "Social Media", "question_eleven": "Three times, the longest for a month", "question_twelve": "None", "question_thirteen": "No"}, "canSendStory": true, "absence_message": {"title": "We missed you", "message": "You were away from the challenges for 5 days.", "cups": 20, "days": 5}, "is_admin": false, "tracker": {"counter_start_date": "2024-03-01T10:00:00Z", "clean_days": 12, "slip_days": 2, "last_clean_date": "2024-03-05T08:30:00.000000Z", "number_of_slips": 3, "longest_clean_days": 20, "last_shield_shown": 2, "last_certificate_shown": 1, "counter_shape": 2}, "challenge_reminder_on": true, "challenge_reminder_at": "21:30:00", "daily_motivation_on": false, "can_view_any_tribe": false, "daily_motivation_at": "08:05", "announcement": {"view": false, "create": false, "edit": false, "delete": false, "send": false, "attach_image": false, "attach_video": false, "attach_audio": false, "reject": false, "ignore": false, "approve": false, "ban": false, "cancel": false, "view-user-survey": false, "partial-ban": false, "copy_item": false, "mute": false, "send-message": false, "view-hidden": false}, "ads": {"view": false, "create": false, "edit": false, "delete": false, "send": false, "attach_image": false, "attach_video": false, "attach_audio": false, "reject": false, "ignore": false, "approve": false, "ban": false, "cancel": false, "view-user-survey": false, "partial-ban": false, "copy_item": false, "mute": false, "send-message": false, "view-hidden": false}, "user": {"view": false, "create": false, "edit": false, "delete": false, "send": false, "attach_image": false, "attach_video": false, "attach_audio": false, "reject": false, "ignore": false, "approve": false, "ban": false, "cancel": false, "view-user-survey": false, "partial-ban": false, "copy_item": false, "mute": true, "send-message": false, "view-hidden": false}, "tribes": {"view": false, "create": false, "edit": false, "delete": false, "send": false, "attach_image": false, "attach_video": false, "attach_audio": false, "reject": false, "ignore": false, "approve": false, "ban": false, "cancel": false, "view-user-survey": false, "partial-ban": false, "copy_item": false, "mute": false, "send-message": false, "view-hidden": true}, "community": {"view": false, "create": false, "edit": false, "delete": false, "send": false, "attach_image": true, "attach_video": false, "attach_audio": false, "reject": false, "ignore": false, "approve": false, "ban": false, "cancel": false, "view-user-survey": false, "partial-ban": false, "copy_item": false, "mute": false, "send-message": false, "view-hidden": false}, "report": {"view": true}, "community.post": {"view": false, "create": false, "edit": true, "delete": false, "send": false, "attach_image": false, "attach_video": false, "attach_audio": false, "reject": false, "ignore": false, "approve": false, "ban": false, "cancel": false, "view-user-survey": false, "partial-ban": false, "copy_item": false, "mute": false, "send-message": false, "view-hidden": false}, "community.story": {"approve": true, "reject": false}, "community.comment": {"view": false, "create": false, "edit": false, "delete": false, "send": false, "attach_image": false, "attach_video": false, "attach_audio": false, "reject": false, "ignore": false, "approve": false, "ban": false, "cancel": false, "view-user-survey": false, "partial-ban": false, "copy_item": false, "mute": false, "send-message": false, "view-hidden": false}, "is_female_verified": false, "has_pending_verification_request": false, "verification_requests": {"manage": false}, "donations_on": true, "challenges_activated": true, "upcoming_round_at": "2024-03-10T18:00:00.000000Z", "timezone_offset": "3", "tribe_data": {"id": "5", "name": "Al Fajr", "description": "Morning walkers", "location": "Jordan", "icon": "https://cdn.tamsel.test/t/5.png", "invitation_type": "1", "tribe_chef": "9", "created_at": "2024-01-01", "updated_at": "2024-02-01", "invitation_code": null, "identifier": "fajr", "member_count": "12", "current_tribe_members_count": "7", "number_of_cups": "300", "required_cups_count": 50, "total_cups": 1200, "is_requested": false}, "scheduled_announcements": [{"id": 31, "title": "Weekly reminder", "content": "Read one article this week.", "frequency": "weekly", "send_at_date": null, "send_at_time": "18:00", "recurring_day": null, "recurring_weekday": 5, "start_at": "2024-02-25T00:00:00.000Z", "end_at": "2024-05-01T00:00:00.000Z", "timezone": "Asia/Riyadh", "buttons": []}]})

    // Gives the shared holder a profile through an edit's answer (the profile load runs the
    // session's background services, which these pages do not need), then forgets the call.
    function loadProfile(changes) {
        const profile = Object.assign({}, member, changes || {})
        TestBackend.setOnline(true)
        TestBackend.reply("POST", "/api/settings/account", 200, { success: true, message: "", data: { user: profile } })
        Router.goTo("/profile")
        const cubit = Router.top.holder("profileCubit")
        cubit.startUpdateFirstName()
        tryCompare(cubit, "state", "UpdateProfileSuccess")
        TestBackend.reset()
        TestBackend.setOnline(true)
        ViewTestSession.clearToasts()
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

    function typeText(text) {
        for (const c of text)
            keyClick(c)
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

    // Regression: on a desktop the mouse wheel did not move the settings page, wherever it was
    // turned over the entries.
    function test_theMouseWheelScrollsTheSettings() {
        loadProfile()
        Router.goTo("/profile")
        const component = Qt.createComponent("qrc:/qt/qml/Tamsel/features/profile/presentation/profile_page.qml")
        const page = createTemporaryObject(component, root, { route: Router.top, width: 360, height: 420 })
        const flick = findChild(page, "settingsFlickable")
        tryVerify(() => flick.visible && flick.contentHeight > flick.height)
        waitForRendering(page)
        for (const name of ["profileHeader", "settingsEntry_account", "settingsEntry_notifications", "settingsEntry_darkMode"]) {
            const item = findChild(page, name)
            verify(item !== null, name)
            flick.contentY = 0
            const over = item.mapToItem(page, item.width / 2, Math.min(item.height / 2, 20))
            verify(over.y < page.height, name + " is on the screen")
            mouseWheel(page, over.x, over.y, 0, -120)
            tryVerify(() => flick.contentY > 0, 2000, "the wheel over " + name)
            tryVerify(() => !flick.moving)
        }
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

    // Regression: a tap on a dialog or sheet of the profile's pages also reached the entry or
    // card under it, which opened its page or dialog under the dialog.
    function test_aTapOnADialogOrSheetReachesNothingUnderIt() {
        loadProfile({ gender: "F" })
        const cases = [
            ["/profile", "profile_page.qml", ["logoutDialog"]],
            ["/edit-profile", "edit_profile_page.qml", ["changeNameDialog", "deleteAccountDialog"]],
            ["/notifications-settings", "notifications_settings_screen.qml", ["timePicker"]],
            ["/female-verification", "female_verification_screen.qml", ["recordingSheet"]],
        ]
        for (const [path, file, names] of cases) {
            const page = open(path, file)
            waitForRendering(page)
            for (const name of names) {
                const popup = findChild(page, name)
                verify(popup !== null, name)
                if (name === "timePicker")
                    popup.show(0, 8, 30)
                else
                    popup.open()
                tryVerify(() => popup.opened, 3000, name)
                TapThrough.tapOver(testCase, popup.background, page, name,
                                   { check: (what) => compare(Router.location, path, what + ": a page opened under it") })
                popup.close()
                tryVerify(() => !popup.visible, 3000, name)
            }
        }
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
        typeText("saraxy")
        tryCompare(status, "text", "The user name has already been taken.", 3000)
        compare(status.color, "#f44336")
        compare(TestBackend.requestCount("POST", "/api/v2/check_username"), 1)

        // Too short to save: the toast, nothing sent.
        field.selectAll()
        keyClick(Qt.Key_Delete)
        typeText("sara")
        mouseClick(findChild(card, "userNameButton"))
        compare(ViewTestSession.toasts(), ["User name must be at least 5 characters long"])
        compare(TestBackend.requestCount("POST", "/api/settings/account"), 0)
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
        typeText("saraxy")
        tryCompare(findChild(page, "userNameStatus"), "text", "saraxy Available", 3000)
        compare(findChild(page, "userNameField").errorText, "")

        TestBackend.reply("POST", "/api/settings/account", 200,
                          { success: true, message: "ok", data: { user: Object.assign({}, member, { user_name: "saraxy", gender: "F" }) } })
        mouseClick(findChild(page, "saveButton"))
        tryVerify(() => ViewTestSession.toasts().join("|") === "Profile Completed Successfully")
        compare(TestBackend.requestCount("POST", "/api/settings/account"), 1)
        tryCompare(page.cubit, "state", "UpdateProfileSuccess")
        wait(50) // lets the answer's reply finish before the fake back end goes
    }
    // Without a held profile (a failed load, nothing cached) the settings page still lists
    // its entries, so logout stays in reach, and the edit page still shows its cards.
    function test_aFailedLoadWithNothingHeldStillShowsTheEntries() {
        const cubit = loadProfile()
        TestBackend.reply("POST", "/api/logout", 200, { success: true, message: "" })
        cubit.startLogout()
        tryVerify(() => !cubit.hasProfile, 3000)
        tryVerify(() => TestBackend.requestCount("POST", "/api/logout") === 1, 3000)
        TestBackend.reset()
        TestBackend.setOnline(true)
        TestBackend.reply("GET", "/api/v2/user", 500, "<html><body>Internal Server Error</body></html>")
        cubit.startGetProfile(false)
        tryVerify(() => cubit.profileLoadFailed, 3000)

        const page = open("/profile", "profile_page.qml")
        verify(findChild(page, "retryErrorView") === null, "no error view in place of the page")
        verify(findChild(page, "profileHeader").visible)
        verify(findChild(page, "settingsEntry_logout").visible, "logout stays in reach")

        const edit = open("/edit-profile", "edit_profile_page.qml")
        verify(findChild(edit, "retryErrorView") === null)
        verify(findChild(edit, "deleteAccountButton").visible)
        wait(50)
    }
}
}
