import QtQuick
import QtTest
import Tamsel
import TamselTest

TestCase {
    id: testCase
    name: "CurrentUser"
    when: windowShown

    // What a view binds: reading `signedIn` makes a binding over `can` follow the profile.
    readonly property bool canEditPosts: CurrentUser.signedIn && CurrentUser.can("community.post", "edit")
    readonly property string shownName: CurrentUser.userName

    SignalSpy {
        id: profileMoves
        target: CurrentUser
        signalName: "profileChanged"
    }

    function profile(canEdit) {
        return {
            "id": 8, "user_name": "qml_user", "apple_version": "4.6", "is_admin": true,
            "scheduled_announcements": [], "verification_requests": { "manage": false },
            "community.post": { "edit": canEdit }
        }
    }

    // Gives the shared profile holder a profile through an edit's answer.
    function answerEdit(user) {
        TestBackend.reset()
        TestBackend.setOnline(true)
        TestBackend.reply("POST", "/api/settings/account", 200, { success: true, message: "", data: { user: user } })
        Router.goTo("/edit-profile")
        const form = Router.top.holder("profileCubit")
        form.startUpdateFirstName()
    }

    function cleanup() {
        TestBackend.reset()
        Router.goTo("/")
    }

    function test_viewsFollowTheUserAndItsRights() {
        Router.goTo("/profile")
        profileMoves.clear()

        answerEdit(profile(true))
        tryCompare(testCase, "shownName", "qml_user")
        verify(CurrentUser.isAdmin)
        verify(testCase.canEditPosts)
        compare(CurrentUser.can("ads", "view"), false)
        verify(profileMoves.count >= 1)

        answerEdit(profile(false))
        tryCompare(testCase, "canEditPosts", false)
    }
}
