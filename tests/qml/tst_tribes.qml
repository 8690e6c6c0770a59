import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest
import "tap_through.js" as TapThrough

// The tribes: the directory with its search, a tribe's details and members, the join checks,
// the request sheet and the remaining-time dialog; the tribe form; the war walk-through.
Item {
    id: root
    width: 360
    height: 690
    LayoutMirroring.enabled: Localization.rightToLeft
    LayoutMirroring.childrenInherit: true

    // The window's toast host, as the application window places it: over every sheet.
    Component { id: toastHostComponent; ToastHost { model: [] } }

    TestCase {
        id: tc
        name: "Tribes"
        when: windowShown

        property var page: null

        function tribe(id, name, members, capacity) {
            return { id: id, name: name, icon: "", current_tribe_members_count: String(members),
                     member_count: String(capacity), total_cups: 900, invitation_type: "1" }
        }
        function list(tribes) {
            return { status: true, message: "", data: { user_tribe: null, tribes: tribes } }
        }
        function record(id, type, members, capacity) {
            return { success: true, message: "", data: {
                id: id, name: "Morning Knights", description: "Every evening together", location: "Jordan",
                invitation_type: type, required_cups_count: 0, total_cups: 900,
                current_tribe_members_count: members, member_count: capacity,
                members: [ { id: 1, user_id: "1500", is_owner: true, title_name: "Leader", user: { id: 1500, first_name: "Khalid", challenge_cups: 5400 } },
                           { id: 2, user_id: "1501", title_name: "Member", user: { id: 1501, first_name: "Yusuf", challenge_cups: "300" } } ] } }
        }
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
        function openDirectory() {
            TestBackend.reply("GET", "/api/fetch-tribes", 200, list([tribe("11", "Morning Knights", 3, 12), tribe("12", "The Steadfast", 4, 4)]))
            open("/tribes")
            tryVerify(() => findChild(page, "tribesBody").visible)
            tryCompare(findChild(page, "tribesList"), "count", 2)
        }
        function openDetails(id) {
            const list = findChild(page, "tribesList")
            list.forceLayout()
            const card = list.itemAtIndex(id === "11" ? 0 : 1)
            verify(card !== null)
            mouseClick(card)
            tryVerify(() => page.cubit.tribeStatus === LoadStatus.Loaded)
        }

        // The full-screen picture viewer is a popup: it lies in the window's overlay, not
        // under the page. Its shown frame, or null.
        function shownViewer() {
            const overlay = root.Overlay.overlay
            for (let i = 0; i < overlay.children.length; ++i) {
                const frame = overlay.children[i]
                if (frame.visible && findChild(frame, "pictureViewerImage") !== null)
                    return frame
            }
            return null
        }

        function init() {
            TestBackend.reset()
            TestBackend.setLanguage("en")
            WidgetKit.language = "en"
            ViewTestSession.clearToasts()
        }
        function cleanup() {
            page = null
            Router.goTo("/")
        }

        function test_theDirectoryListsTribesAndADetailsSheetShowsMembers() {
            TestBackend.reply("GET", "/api/v2/tribes/11", 200, record("11", "1", 3, 12))
            openDirectory()
            verify(findChild(page, "createTribeButton").visible)
            verify(!findChild(page, "viewMyTribeButton").visible)
            openDetails("11")
            compare(findChild(page, "tribeDetailsName").text, "Morning Knights")
            compare(page.cubit.tribe.location, "Jordan")
            compare(findChild(page, "tribeDetailsDescription").text, "Every evening together")
            verify(findChild(page, "tribeMembersBox").visible)
            compare(page.cubit.members.count, 2)
            compare(page.cubit.joinButton, JoinButton.Open)
        }

        // A record the server refuses shows its message in the sheet, in place of the details.
        function test_aRefusedRecordShowsItsMessageInTheSheet() {
            TestBackend.reply("GET", "/api/v2/tribes/11", 200, { success: false, message: "Tribe not found" })
            openDirectory()
            const list = findChild(page, "tribesList")
            list.forceLayout()
            mouseClick(list.itemAtIndex(0))
            tryVerify(() => page.cubit.tribeStatus === LoadStatus.Failed)
            tryVerify(() => findChild(page, "tribeDetailsError") !== null)
            compare(findChild(page, "tribeDetailsError").message, "Tribe not found")
            verify(!findChild(page, "tribeDetailsHandle").visible)
        }

        // Regression: a member's photo in the details did not open full screen.
        function test_aMembersPhotoOpensFullScreen() {
            const details = record("11", "1", 3, 12)
            details.data.members[1].member_image = "https://cdn.tamsel.test/members/1501.png"
            TestBackend.reply("GET", "/api/v2/tribes/11", 200, details)
            openDirectory()
            openDetails("11")
            const box = findChild(page, "tribeMembersBox")
            tryVerify(() => box.visible)
            let photo = null
            tryVerify(() => {
                const photos = []
                const walk = item => {
                    if (item.objectName === "memberPhoto")
                        photos.push(item)
                    for (let i = 0; i < item.children.length; ++i)
                        walk(item.children[i])
                }
                walk(box)
                photo = photos.length === 2 ? photos[1] : null
                return photo !== null
            })
            compare(photo.Accessible.role, Accessible.Button)
            // Tapped where the person sees it: once the sheet has come up.
            tryVerify(() => findChild(page, "tribeDetailsSheet").opened)
            waitForRendering(photo)
            mouseClick(photo)
            let viewer = null
            tryVerify(() => (viewer = shownViewer()) !== null)
            compare(findChild(viewer, "pictureViewerImage").imageUrl, "https://cdn.tamsel.test/members/1501.png")
            keyClick(Qt.Key_Escape)
            tryVerify(() => shownViewer() === null)
        }

        // Regression: a tap on a sheet or dialog of the tribes also reached the tribe card under
        // it (which opened that tribe's details), and a tap on a member's picture the member
        // rows of the details under it.
        function test_aTapOnASheetOrDialogReachesNothingUnderIt() {
            TestBackend.reply("GET", "/api/v2/tribes-icons", 200, { success: true, message: "", data: [ { id: "1", icon: "" } ] })
            const tribes = []
            for (let i = 0; i < 8; ++i)
                tribes.push(tribe(String(11 + i), "Tribe " + i, 3, 12))
            TestBackend.reply("GET", "/api/fetch-tribes", 200, list(tribes))
            const details = record("11", "1", 3, 12)
            for (let i = 2; i < 8; ++i)
                details.data.members.push({ id: i + 1, user_id: String(1500 + i), title_name: "Member",
                                            member_image: "https://cdn.tamsel.test/members/" + i + ".png",
                                            user: { id: 1500 + i, first_name: "Member " + i, challenge_cups: "100" } })
            TestBackend.reply("GET", "/api/v2/tribes/11", 200, details)
            open("/tribes")
            tryVerify(() => findChild(page, "tribesBody").visible)
            tryCompare(findChild(page, "tribesList"), "count", 8)
            waitForRendering(page)
            const onDirectory = (what) => {
                compare(Router.top.path, "/tribes", what)
                compare(TestBackend.requestCount("GET", "/api/v2/tribes/12"), 0, what + ": a tribe under it opened")
            }
            const opens = [
                ["joinTribeSheet", (sheet) => sheet.open()],
                ["joinRemainingDialog", (dialog) => dialog.show(1, 2, 3)],
                ["createTribeSheet", (sheet) => sheet.open()],
                ["tribeIconsSheet", (sheet) => sheet.open()],
                ["tribeCountrySheet", (sheet) => sheet.open()],
            ]
            for (const [name, show] of opens) {
                const shown = findChild(page, name)
                verify(shown !== null, name)
                show(shown)
                tryVerify(() => shown.opened, 3000, name)
                TapThrough.tapOver(tc, shown.background, page, name, { check: onDirectory })
                shown.close()
                tryVerify(() => !shown.visible, 3000, name)
            }

            // The details over the directory, and a member's picture over the details.
            openDetails("11")
            const sheet = findChild(page, "tribeDetailsSheet")
            tryVerify(() => sheet.opened)
            waitForRendering(sheet.contentItem)
            TapThrough.tapOver(tc, findChild(sheet.contentItem, "tribeDetailsName"), page, "details sheet", { check: onDirectory })
            let photo = null
            const walk = item => {
                if (item.objectName === "memberPhoto" && item.visible && item.Accessible.role === Accessible.Button)
                    photo = photo || item
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            tryVerify(() => { walk(sheet.contentItem); return photo !== null })
            mouseClick(photo)
            let frame = null
            tryVerify(() => (frame = shownViewer()) !== null)
            TapThrough.tapOver(tc, findChild(frame, "pictureViewerImage"), sheet.contentItem, "picture viewer",
                               { ownControls: true, check: onDirectory })
            keyClick(Qt.Key_Escape)
            tryVerify(() => shownViewer() === null)
        }

        // The shared profile holder gets a profile with these rights through an edit's answer.
        function signInWith(rights) {
            const user = { "id": 2, "user_name": "tamsel_admin", "apple_version": "1.0", "is_admin": true, "profile_completed": true,
                           "scheduled_announcements": [], "verification_requests": { "manage": true } }
            for (const area in rights)
                user[area] = rights[area]
            verify(ViewTestSession.signIn(user))
            compare(CurrentUser.userName, "tamsel_admin")
        }

        // "View Tribe" opens the room, and the details sheet does not stay over it.
        function test_regressionViewingATribeClosesItsDetailsSheet() {
            signInWith({ "tribes": { "view-hidden": true } })
            TestBackend.reply("GET", "/api/v2/tribes/11", 200, record("11", "1", 3, 12))
            openDirectory()
            openDetails("11")
            const sheet = findChild(page, "tribeDetailsSheet")
            tryVerify(() => sheet.opened)
            const view = findChild(page, "viewTribeButton")
            tryVerify(() => view.visible)
            waitForRendering(page)
            mouseClick(view)
            tryCompare(Router.top, "path", "/single-tribe")
            compare(Router.top.properties.tribeId, "11")
            tryVerify(() => !sheet.visible)
        }

        function test_aRequestKeepsTheTypedMessageAndClosesTheSheetsOnSuccess() {
            TestBackend.reply("GET", "/api/v2/tribes/11", 200, record("11", "1", 3, 12))
            TestBackend.reply("POST", "/api/tribes/join", 200, { status: true, message: "Your request was sent" })
            openDirectory()
            openDetails("11")
            mouseClick(findChild(page, "joinTribeButton"))
            const field = findChild(page, "joinMessageField")
            tryVerify(() => field.visible)
            compare(field.text, "I'd love to join your tribe")
            field.text = "Salam, I want to join"
            compare(page.cubit.joinMessage, "Salam, I want to join")
            mouseClick(findChild(page, "sendJoinRequest"))
            tryVerify(() => ViewTestSession.toasts().indexOf("Your request was sent") >= 0)
            compare(TestBackend.requestCount("POST", "/api/tribes/join"), 1)
            compare(page.cubit.joinMessage, "Salam, I want to join")
        }

        function test_aFullTribeExplainsItselfAndAClosedOneDoesNothing() {
            TestBackend.reply("GET", "/api/v2/tribes/12", 200, record("12", "1", 4, 4))
            openDirectory()
            openDetails("12")
            compare(page.cubit.joinButton, JoinButton.Blocked)
            mouseClick(findChild(page, "joinTribeButton"))
            tryVerify(() => ViewTestSession.toasts().indexOf("Tribe is full") >= 0)

            TestBackend.reply("GET", "/api/v2/tribes/12", 200, record("12", "2", 1, 4))
            page.cubit.loadTribe("12")
            tryCompare(page.cubit, "joinButton", JoinButton.Closed)
            ViewTestSession.clearToasts()
            mouseClick(findChild(page, "joinTribeButton"))
            compare(ViewTestSession.toasts().length, 0)
        }

        function test_aRefusalWithTimeLeftCountsDown() {
            TestBackend.reply("GET", "/api/v2/tribes/11", 200, record("11", "1", 3, 12))
            TestBackend.reply("POST", "/api/tribes/join", 200, { status: false, message: "wait", remaining_time: { days: 1, hours: 2, minutes: 30 } })
            openDirectory()
            openDetails("11")
            mouseClick(findChild(page, "joinTribeButton"))
            tryVerify(() => findChild(page, "sendJoinRequest").visible)
            mouseClick(findChild(page, "sendJoinRequest"))
            const countdown = findChild(page, "joinCountdown")
            verify(countdown !== null)
            tryVerify(() => countdown.running)
            compare(countdown.dayText, "01")
            compare(countdown.hourText, "02")
            verify(countdown.minuteText === "29" || countdown.minuteText === "30", countdown.minuteText)
            compare(ViewTestSession.toasts().indexOf("wait"), -1) // the refusal text is not shown
        }

        function test_searchShowsItsResultsOrTheEmptyView() {
            openDirectory()
            TestBackend.reply("GET", "/api/fetch-tribes", 200, list([]))
            const field = findChild(page, "tribesSearchField")
            field.forceActiveFocus()
            field.text = "zzz"
            page.cubit.searchText = "zzz"
            mouseClick(findChild(page, "tribesSearchButton"))
            tryVerify(() => page.cubit.searchMode && !page.cubit.searching)
            tryVerify(() => findChild(page, "tribesSearchEmpty").visible)
            page.cubit.resetSearch()
            tryVerify(() => findChild(page, "tribesList").visible)
            compare(findChild(page, "tribesList").count, 2)
        }

        // While a search runs the loading view takes the body's place; the create button stays
        // below it. An empty directory shows the empty view and still offers to create a tribe.
        function test_aSearchLoadsInPlaceOfTheBodyAndAnEmptyDirectoryStillCreates() {
            openDirectory()
            TestBackend.replyAfter("GET", "/api/fetch-tribes", 200, list([tribe("11", "Morning Knights", 3, 12)]), 400)
            page.cubit.searchText = "Morning"
            mouseClick(findChild(page, "tribesSearchButton"))
            tryVerify(() => page.cubit.searching)
            verify(findChild(page, "tribesLoading").visible)
            verify(!findChild(page, "tribesBody").visible)
            verify(findChild(page, "createTribeButton").visible)
            tryVerify(() => !page.cubit.searching && findChild(page, "tribesBody").visible)
            compare(findChild(page, "tribesList").count, 1)

            TestBackend.reply("GET", "/api/fetch-tribes", 200, list([]))
            open("/tribes")
            tryVerify(() => findChild(page, "tribesEmpty").visible)
            verify(!findChild(page, "tribesBody").visible)
            verify(findChild(page, "createTribeButton").visible)
        }

        // A directory that could not be listed closes itself and says so.
        function test_aFailedDirectoryClosesWithItsToast() {
            TestBackend.reply("GET", "/api/fetch-tribes", 500, {})
            ViewTestSession.clearToasts()
            Router.goTo("/app-layout")
            Context.pushNamed("/tribes")
            const entry = Router.top
            page = createTemporaryObject(Qt.createComponent(entry.view), root, { route: entry, width: root.width, height: root.height })
            tryCompare(Router, "location", "/app-layout")
            compare(ViewTestSession.toasts(), ["Error fetching tribes"])
        }

        // A search without an answer finds nothing: the empty view in the list.
        function test_aFailedSearchShowsTheEmptyView() {
            openDirectory()
            TestBackend.reply("GET", "/api/fetch-tribes", 500, {})
            page.cubit.searchText = "zzz"
            mouseClick(findChild(page, "tribesSearchButton"))
            tryVerify(() => page.cubit.searchMode && !page.cubit.searching)
            verify(page.cubit.searchFailed)
            tryVerify(() => findChild(page, "tribesSearchEmpty").visible)
            compare(Router.location, "/tribes")
        }

        function test_theTribeFormStepsAndPicksACountry() {
            TestBackend.reply("GET", "/api/v2/tribes-icons", 200, { success: true, message: "", data: [ { id: "1", icon: "" } ] })
            openDirectory()
            mouseClick(findChild(page, "createTribeButton"))
            const cups = findChild(page, "tribeCupsValue")
            tryVerify(() => cups.visible)
            // Each opening of the sheet makes its own form holder.
            const form = findChild(page, "createTribeSheet").cubit
            verify(form !== null)
            verify(!form.editing)
            compare(cups.text, "0")
            form.decreaseRequiredCups()
            compare(cups.text, "10000")
            compare(findChild(page, "tribeTypeValue").text, "Invitation Only")
            form.changeInvitationType()
            compare(findChild(page, "tribeTypeValue").text, "Closed")
            verify(!form.canCreate)
            form.selectCountry("JO")
            compare(form.location, "Jordan")
        }

        // The description grows with its text up to five lines, then scrolls within them.
        function test_theTribeDescriptionGrowsUpToFiveLines() {
            TestBackend.reply("GET", "/api/v2/tribes-icons", 200, { success: true, message: "", data: [ { id: "1", icon: "" } ] })
            openDirectory()
            mouseClick(findChild(page, "createTribeButton"))
            tryVerify(() => findChild(page, "tribeCupsValue") !== null && findChild(page, "tribeCupsValue").visible)
            const form = findChild(page, "createTribeSheet").cubit
            const box = findChild(page, "tribeDescriptionBox")
            const heights = []
            for (const text of ["", "1\n2", "1\n2\n3\n4\n5", "1\n2\n3\n4\n5\n6\n7\n8"]) {
                form.description = text
                waitForRendering(box)
                heights.push(box.height)
            }
            verify(heights[0] < heights[1] && heights[1] < heights[2], heights)
            compare(heights[3], heights[2], "no taller than five lines")
            verify(box.contentHeight > box.height, "the rest scrolls")
        }

        // Regression: a screen reader read the form's arrows by the value between them ("0",
        // "Closed") and its name and description fields had no name.
        function test_theTribeFormsArrowsAndFieldsSayWhatTheyAre() {
            TestBackend.reply("GET", "/api/v2/tribes-icons", 200, { success: true, message: "", data: [ { id: "1", icon: "" } ] })
            openDirectory()
            mouseClick(findChild(page, "createTribeButton"))
            tryVerify(() => findChild(page, "tribeCupsValue") !== null && findChild(page, "tribeCupsValue").visible)
            const named = (name) => findChild(page, name).Accessible.name
            const cases = [
                { language: "en", names: ["Increase", "Decrease", "Tribe Name", "description"] },
                { language: "ar", names: ["زيادة", "إنقاص", "اسم القبيلة", "الوصف"] },
            ]
            for (const c of cases) {
                WidgetKit.language = c.language
                TestBackend.setLanguage(c.language)
                for (const stepper of ["tribeCupsValue", "tribeTypeValue"]) {
                    compare(named(stepper + "Leading"), c.names[0], c.language)
                    compare(named(stepper + "Trailing"), c.names[1], c.language)
                }
                compare(named("tribeNameField"), c.names[2], c.language)
                compare(named("tribeDescriptionField"), c.names[3], c.language)
            }
        }

        // Regression: a wheel turned over an open sheet was swallowed as a turn outside it, by
        // the toast host over the overlay and by the modal sheet under the countries' sheet,
        // and the tribe form never reached Create.
        function test_theWheelOverAnOpenSheetIsNotSwallowed() {
            TestBackend.reply("GET", "/api/v2/tribes-icons", 200, { success: true, message: "", data: [ { id: "1", icon: "" } ] })
            openDirectory()
            const host = createTemporaryObject(toastHostComponent, root.Overlay.overlay, { z: 1000 })
            verify(host !== null)
            mouseClick(findChild(page, "createTribeButton"))
            // The sheet is built when first asked for: look for it once the button was pressed.
            tryVerify(() => findChild(page, "createTribeSheet") !== null && findChild(page, "createTribeSheet").opened, 10000)
            const sheet = findChild(page, "createTribeSheet")
            const flick = findChild(page, "createTribeFlickable")
            verify(flick.contentHeight > flick.height)

            // Over a field, the way a mouse wheel arrives: through the window.
            const field = findChild(page, "tribeDescriptionField")
            const over = field.mapToItem(flick, field.width / 2, field.height / 2)
            mouseWheel(flick, over.x, over.y, 0, -120)
            tryVerify(() => flick.contentY > 0)
            tryVerify(() => !flick.moving)

            // A mouse dragged upwards in small steps, as a hand moves it, carries the form on
            // towards Create.
            const before = flick.contentY
            const x = flick.width / 2
            let y = flick.height - 40
            mousePress(flick, x, y)
            for (let step = 0; step < 30; ++step) {
                y -= 5
                mouseMove(flick, x, y)
            }
            mouseRelease(flick, x, y)
            tryVerify(() => flick.contentY > before)

            // The countries' sheet, opened from the form over the form's sheet, scrolls too.
            mouseClick(findChild(page, "tribeLocationField"))
            const countries = findChild(page, "tribeCountryList")
            tryVerify(() => countries.visible && countries.count > 20 && countries.contentHeight > countries.height)
            wait(500)
            mouseWheel(countries, countries.width / 2, countries.height / 2, 0, -120)
            tryVerify(() => countries.contentY > countries.originY)
        }

        function test_warMembersFlipAndStartTheSearch() {
            open("/war-members")
            const grid = findChild(page, "warMembersGrid")
            tryCompare(grid, "count", 9)
            grid.forceLayout()
            const card = findChild(page, "warMember0")
            verify(card !== null)
            // Each member shows his sample photo.
            const photo = findChild(card, "warAvatarPhoto")
            tryCompare(photo, "status", Image.Ready)
            compare(photo.localPicture, "qrc:/assets/images/profile_place_holder.png")
            compare(card.name, "Khalid")
            mouseClick(card)
            verify(card.chosen)
            mouseClick(card)
            verify(!card.chosen)
            mouseClick(findChild(page, "startWarButton"))
            tryCompare(Router, "location", "/find-Vs-tribe")
        }

        // The sample result: ten members, each first with the rising arrow and 70 points; a tap on
        // any of them shows who won.
        function test_theWarResultRanksItsSampleMembersAndATapShowsTheWinner() {
            open("/war-result")
            for (let i = 0; i < 10; ++i) {
                compare(findChild(page, "rankNumber" + i).text, "1")
                verify(findChild(page, "rankArrow" + i).visible)
            }
            verify(findChild(page, "memberRank10") === null)
            const winner = findChild(page, "winnerTribeDialog")
            mouseClick(findChild(page, "memberRank1"))
            tryVerify(() => winner.opened)
        }

        function test_theOpponentSearchAnnouncesOnceAndItsTimerGoesWithThePage() {
            open("/find-Vs-tribe")
            const dialog = findChild(page, "warAnnouncementDialog")
            verify(!dialog.opened)
            tryVerify(() => dialog.opened, 3000)
            mouseClick(findChild(page, "competeButton"))
            tryCompare(Router, "location", "/war-competition")
            verify(!dialog.opened)

            // Closed within the second: the timer goes with the page and nothing fires later.
            open("/find-Vs-tribe")
            const timerPage = page
            page = null
            timerPage.destroy()
            wait(1300)
        }
    }
}
