import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest
import "tap_through.js" as TapThrough

// The tribe room through its route with the test doubles and a fake back end: the history
// in time order, a mention of a member shown as a mention and one typed by hand shown as
// text, the pinned bar, a failed history load.
Item {
    id: root
    width: 360
    height: 690
    LayoutMirroring.enabled: Localization.rightToLeft
    LayoutMirroring.childrenInherit: true

    Component {
        id: optionsMenu
        MessageOptionsMenu {}
    }
    QtObject {
        id: roomActions
        function openReactions(messageId) {}
        function openEmojis(messageId, all) {}
        function openPin(messageId, edit) {}
        function openMember(userId, firstName, messageId) {}
    }

    TestCase {
        id: tc
        name: "TribeChat"
        when: windowShown

        property var page: null

        function message(id, userId, first, user, minutes, content, extra) {
            return Object.assign({ id: id, tribe_id: 7, user_id: userId, content: content,
                                   created_at: new Date(Date.parse("2026-12-14T18:00:00Z") + minutes * 60000).toISOString(),
                                   sender: { id: userId, first_name: first, user_name: user } }, extra || {})
        }
        function history(rows, pins) {
            return { status: true, message: "", data: rows, pinnedMessages: pins || [], unseen_mentioned_messages: [] }
        }
        function details() {
            return { success: true, message: "ok", data: { id: "7", name: "Steadfast tribe", tribe_chef: "1600",
                     members: [{ user_id: "1600", user: { first_name: "Khalid", user_name: "khalid_h" } }],
                     connected_members: ["1600", "1601"], allowed_actions: {} } }
        }
        function open() {
            Router.goTo("/app-layout")
            Router.goTo("/single-tribe", "7")
            const entry = Router.top
            compare(entry.path, "/single-tribe")
            const component = Qt.createComponent(entry.view)
            verify(component.status === Component.Ready, component.errorString())
            page = createTemporaryObject(component, root, Object.assign({ route: entry, width: root.width, height: root.height },
                                                                         entry.properties))
            verify(page !== null)
            return page
        }

        // Whether a message's options menu is shown: it is a popup in the window's overlay,
        // outside the page's tree.
        function optionsShown() {
            const overlay = root.Overlay.overlay
            for (let i = 0; i < overlay.children.length; ++i)
                if (overlay.children[i].visible && findChild(overlay.children[i], "pinOption") !== null)
                    return true
            return false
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
            // The room's rights are its tribe's and the member's: an ordinary member here,
            // neither the leader nor an administrator, whoever an earlier file signed in.
            verify(ViewTestSession.signIn({ id: 1650, first_name: "Sami", user_name: "sami_m" }))
            TestBackend.reply("GET", "/api/v2/tribes/7", 200, details())
        }
        function cleanup() {
            page = null
            Router.goTo("/")
        }

        // The list pads every entry by 24 on either side: a notice spans the rest, the
        // sender's picture starts and an own bubble ends 24 from the edges.
        function test_theListPadsItsEntriesBy24() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([
                message(1, 1600, "Khalid", "khalid_h", 0, "Anas joined the tribe", { user_join_leave: 1 }),
                message(2, 1600, "Khalid", "khalid_h", 1, "Good morning"),
                message(3, 1650, "Sami", "sami_m", 2, "Morning")]))
            open()
            const list = findChild(page, "tribeEventsList")
            tryCompare(list, "count", 3)
            waitForRendering(page)
            const left = item => item.mapToItem(list, 0, 0).x
            const notice = findChild(list.itemAtIndex(0), "joinLeaveNotice")
            compare(left(notice), 24)
            compare(notice.width, list.width - 48)
            const picture = findChild(list.itemAtIndex(1), "senderPicture")
            const own = findChild(list.itemAtIndex(2), "messageBubble")
            if (picture.LayoutMirroring.enabled) {
                compare(left(picture) + picture.width, list.width - 24)
                compare(left(own), 24)
            } else {
                compare(left(picture), 24)
                compare(left(own) + own.width, list.width - 24)
            }
        }

        // The newest message stands at the bottom, 24 above the send bar, also in a history
        // shorter than the view; the oldest is the first from the top.
        function test_aShortHistorySitsAtTheBottomOfTheList() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([
                message(1, 1600, "Khalid", "khalid_h", 0, "Good morning"),
                message(2, 1650, "Sami", "sami_m", 1, "Morning")]))
            open()
            const list = findChild(page, "tribeEventsList")
            tryCompare(list, "count", 2)
            waitForRendering(page)
            const bottom = item => item.mapToItem(list, 0, item.height).y
            tryVerify(() => Math.abs(bottom(list.itemAtIndex(1)) - (list.height - 24)) < 1, 5000,
                      "the newest message ends at " + bottom(list.itemAtIndex(1)))
            verify(bottom(list.itemAtIndex(0)) < list.itemAtIndex(1).mapToItem(list, 0, 0).y + 1)
            verify(list.atNewest)
        }

        function test_showsTheHistoryOldestFirstWithMentionsAndThePin() {
            const pinned = message(3, 1600, "Khalid", "khalid_h", 2, "Rules of the room", { is_pinned: true })
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([
                message(2, 1601, "Yousef", "yousef_n", 1, "Hi #*Khalid!!@khalid_h*# and #*Admin!!@khalid_h*# "),
                message(1, 1600, "Khalid", "khalid_h", 0, "first"),
                pinned], [pinned]))
            open()
            const list = findChild(page, "tribeEventsList")
            tryCompare(list, "count", 3)
            compare(page.cubit.room.messages.value(0, "messageId"), "1")
            compare(page.cubit.room.messages.value(2, "messageId"), "3")
            tryCompare(findChild(page, "tribeName"), "text", "Steadfast tribe")
            compare(findChild(page, "onlineCount").text, "2")
            verify(findChild(page, "pinnedBar").visible)
            verify(findChild(page, "latestPin").text.indexOf("Rules of the room") >= 0)
            tryCompare(findChild(page, "pinnedImage"), "status", Image.Ready)
            tryCompare(findChild(findChild(page, "backButton"), "yellowBackArrowImage"), "status", Image.Ready)
            // Every markup is a mention, shown as "@" and its name, never the markup.
            const runs = page.cubit.textRuns("Hi #*Khalid!!@khalid_h*# and #*Admin!!@khalid_h*# ")
            compare(runs.length, 5)
            compare(runs[1].text, "@\u2068Khalid\u2069")
            verify(runs[1].mention)
            compare(runs[2].text, " and ")
            compare(runs[3].text, "@\u2068Admin\u2069")
            verify(runs[3].mention)
        }

        function test_anAtSignOffersTheMembersAndAPickShowsTheMention() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1600, "Khalid", "khalid_h", 0, "first")]))
            open()
            tryCompare(findChild(page, "tribeName"), "text", "Steadfast tribe")
            const field = findChild(page, "messageField")
            field.forceActiveFocus()
            field.text = "Hi @"
            const list = findChild(page, "memberList")
            tryVerify(() => list.visible && list.height >= 40)
            // The members may arrive in more than one answer: take the row that is drawn now.
            tryVerify(() => findChild(page, "member0") !== null)
            waitForRendering(page)
            // On a loaded machine a click sent while the list is still being laid out can miss
            // the row; a person taps again, and so does the test (at most three times).
            for (let attempt = 0; attempt < 3 && !field.text.startsWith("Hi @Khalid"); ++attempt) {
                const member = findChild(page, "member0")
                verify(member !== null)
                mouseClick(member)
                for (let waited = 0; waited < 2000 && !field.text.startsWith("Hi @Khalid"); waited += 100)
                    wait(100)
            }
            // The field shows "@" and the name, as long as the markup the room keeps.
            verify(field.text.startsWith("Hi @Khalid"), field.text)
            compare(field.text.length, "Hi #*Khalid!!@khalid_h*# ".length)
            tryVerify(() => !list.visible)
            verify(field.activeFocus, "the pick gives the field the focus")
            // The caret put inside the shown mention goes to its end.
            field.cursorPosition = 6
            compare(field.cursorPosition, "Hi #*Khalid!!@khalid_h*#".length)
        }

        // A join request in the room: the answer buttons for a member whose title may answer,
        // nothing to press for anyone else; the pressed button spins while its answer is due.
        function joinRequest() {
            return message(5, 1609, "Mazen", "mazen_r", 0, null,
                           { is_join_message: true, request_id: 31, user_join_leave: 1, admin_message: "Let me join" })
        }
        function openWithRights(allowed) {
            const tribe = details()
            tribe.data.allowed_actions = allowed
            TestBackend.reply("GET", "/api/v2/tribes/7", 200, tribe)
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([joinRequest()]))
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            tryCompare(findChild(page, "tribeName"), "text", "Steadfast tribe")
            return findChild(page, "joinRequest")
        }

        function test_aMemberWithoutTheRightSeesNoAnswerButtons() {
            const box = openWithRights({ accept_reject_join_requests: false })
            verify(box !== null)
            verify(!findChild(box, "joinRequestActions").visible)
            verify(!findChild(box, "joinRequestQuestion").visible)
        }

        function test_acceptShowsItsSpinnerWhileTheAnswerIsDue() {
            const box = openWithRights({ accept_reject_join_requests: true })
            const actions = findChild(box, "joinRequestActions")
            tryVerify(() => actions.visible)
            verify(findChild(box, "joinRequestQuestion").visible)
            TestBackend.hang("POST", "/api/tribes/accept/31")
            const accept = findChild(box, "acceptJoinRequest")
            waitForRendering(page)
            mouseClick(accept)
            tryVerify(() => accept.isLoading)
            verify(!findChild(box, "rejectJoinRequest").isLoading)
            compare(TestBackend.requestCount("POST", "/api/tribes/accept/31"), 1)
            // A second press while the first is due sends nothing more.
            page.cubit.joinRequests.answer("31", false)
            compare(TestBackend.requestCount("GET", "/api/v2/reject-requests/31"), 0)
            // The answer ends (here: dropped) within this test, and the spinner with it.
            TestBackend.reset()
            tryVerify(() => !accept.isLoading)
        }

        function test_aRefusedRejectKeepsTheRequestAndStopsSpinning() {
            const box = openWithRights({ accept_reject_join_requests: true })
            TestBackend.reply("GET", "/api/v2/reject-requests/31", 422, { success: false, message: "Already answered" })
            const reject = findChild(box, "rejectJoinRequest")
            tryVerify(() => reject.visible)
            waitForRendering(page)
            mouseClick(reject)
            tryVerify(() => TestBackend.requestCount("GET", "/api/v2/reject-requests/31") === 1)
            tryVerify(() => !reject.isLoading)
            compare(findChild(page, "tribeEventsList").count, 1)
        }

        // A rejected request stays in the room with its buttons, and no toast follows.
        function test_aRejectedRequestStaysWithItsButtons() {
            const box = openWithRights({ accept_reject_join_requests: true })
            ViewTestSession.clearToasts()
            TestBackend.reply("GET", "/api/v2/reject-requests/31", 200, { success: true, message: "Request rejected" })
            const reject = findChild(box, "rejectJoinRequest")
            tryVerify(() => reject.visible)
            waitForRendering(page)
            mouseClick(reject)
            tryVerify(() => TestBackend.requestCount("GET", "/api/v2/reject-requests/31") === 1)
            tryVerify(() => !reject.isLoading)
            verify(findChild(box, "joinRequestActions").visible)
            verify(findChild(box, "joinRequestQuestion").visible)
            compare(ViewTestSession.toasts().indexOf("Request rejected"), -1)
            compare(findChild(page, "tribeEventsList").count, 1)
        }

        // A member removed from the tribe lands in the tribes directory, not the page before.
        function test_regressionARemovedMemberGoesToTheTribesDirectory() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1600, "Khalid", "khalid_h", 0, "first")]))
            TestBackend.reply("GET", "/api/fetch-tribes", 200, { status: true, message: "", data: { user_tribe: null, tribes: [] } })
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            page.cubit.kickedOut()
            tryCompare(Router.top, "path", "/tribes")
        }

        // The room opens at the last message the member saw, with the unread count on the
        // scroll-down button; back at the newest message the count goes.
        function test_regressionTheRoomOpensAtTheLastSeenMessageWithItsUnreadCount() {
            const rows = []
            for (let i = 1; i <= 60; ++i)
                rows.push(message(i, 1600 + i % 3, "Member " + i % 3, "member" + i % 3, i, "message " + i))
            const answer = history(rows)
            answer.last_seen_message = 10
            answer.unread_count = "50"
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, answer)
            open()
            const list = findChild(page, "tribeEventsList")
            tryCompare(list, "count", 60)
            tryVerify(() => {
                const seen = list.itemAtIndex(9)
                return seen !== null && seen.y + seen.height > list.contentY && seen.y < list.contentY + list.height
            })
            verify(!list.atNewest)
            const down = findChild(page, "scrollDownButton")
            tryVerify(() => down.visible && findChild(page, "scrollButtons").visible)
            compare(down.count, 50)
            verify(findChild(down, "badge").visible)
            waitForRendering(page)
            mouseClick(down, down.width / 2, down.height - 20)
            tryCompare(page.cubit.room, "unreadCount", 0)
        }

        // A saved edit of the tribe shows in the room at once: its name and icon are read again.
        function test_regressionAnEditedTribeShowsItsNewNameInTheRoom() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1600, "Khalid", "khalid_h", 0, "first")]))
            open()
            tryCompare(findChild(page, "tribeName"), "text", "Steadfast tribe")
            const edited = details()
            edited.data.name = "Steadfast riders"
            TestBackend.reply("GET", "/api/v2/tribes/7", 200, edited)
            findChild(page, "myTribeSheet").tribeEdited() // what the edit page's save reports
            tryCompare(findChild(page, "tribeName"), "text", "Steadfast riders")
        }

        // A failed history leaves the room's list empty, with nothing else shown; the room
        // opened again loads it.
        function test_aFailedHistoryLeavesTheListEmptyAndReopeningLoadsIt() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 500, { success: false, message: "The server is busy" })
            open()
            tryCompare(page.cubit, "status", LoadStatus.Failed)
            const list = findChild(page, "tribeEventsList")
            verify(list.visible)
            compare(list.count, 0)
            verify(findChild(page, "errorMessage") === null)
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1600, "Khalid", "khalid_h", 0, "back")]))
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
        }

        function test_theMicrophoneRecordsAndThePanelDropsTheRecording() {
            const withRights = details()
            withRights.data.allowed_actions = { can_send_voice_message: true, can_send_image_messages: true }
            TestBackend.reply("GET", "/api/v2/tribes/7", 200, withRights)
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1600, "Khalid", "khalid_h", 0, "first")]))
            open()
            tryCompare(findChild(page, "tribeName"), "text", "Steadfast tribe")
            const microphone = findChild(page, "microphoneIcon")
            tryVerify(() => microphone.visible)
            verify(findChild(page, "pictureButton").visible)
            // Text in the field turns the microphone back into the send arrow.
            const field = findChild(page, "messageField")
            field.text = "Hi"
            tryVerify(() => !microphone.visible)
            field.text = ""
            tryVerify(() => microphone.visible)

            waitForRendering(page)
            mouseClick(findChild(page, "sendButton"))
            const panel = findChild(page, "recordingPanel")
            tryVerify(() => panel.visible)
            compare(findChild(page, "recordingTime").text, "00:00")
            verify(!field.visible)
            mouseClick(findChild(page, "dropRecording"))
            tryVerify(() => !panel.visible)
            verify(field.visible)
        }

        function test_aVoiceMessageShowsItsLengthAndAPictureButtonNeedsTheRight() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([
                message(1, 1600, "Khalid", "khalid_h", 0, "", { voice_message_url: "https://chat.tamsel.test/voice/1.m4a", voice_duration: "00:42" })]))
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            tryCompare(findChild(page, "tribeName"), "text", "Steadfast tribe")
            tryCompare(findChild(page, "voiceTime"), "text", "00:42 ")
            verify(!findChild(page, "pictureButton").visible)
            verify(!findChild(page, "microphoneIcon").visible)
        }

        // Without the room's voice right the microphone is the leader's and the administrators',
        // read from the member signed in now.
        function test_theMicrophoneFollowsTheSignedInMember_data() {
            return [
                { tag: "ordinary member", user: { id: 1650, user_name: "sami_m" }, microphone: false },
                { tag: "the tribe's leader", user: { id: 1600, user_name: "khalid_h" }, microphone: true },
                { tag: "administrator", user: { id: 8, user_name: "tamsel_admin", is_admin: true }, microphone: true }
            ]
        }
        function test_theMicrophoneFollowsTheSignedInMember(data) {
            verify(ViewTestSession.signIn(data.user))
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1600, "Khalid", "khalid_h", 0, "first")]))
            open()
            tryCompare(findChild(page, "tribeName"), "text", "Steadfast tribe")
            tryCompare(findChild(page, "microphoneIcon"), "visible", data.microphone)
            verify(!findChild(page, "pictureButton").visible)
        }

        function test_theNameOpensTheOwnTribeSheetWithOnlyLeaveForAMemberWithoutRights() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1600, "Khalid", "khalid_h", 0, "first")]))
            open()
            const sheet = findChild(page, "myTribeSheet")
            tryVerify(() => page.myTribe.name === "Steadfast tribe")
            // The send bar's field has the keyboard; the sheet's closing takes it away for good.
            const field = findChild(page, "messageField")
            field.forceActiveFocus()
            verify(field.activeFocus)
            mouseClick(findChild(page, "tribeNameBox"))
            tryVerify(() => sheet.opened)
            compare(findChild(sheet.contentItem, "myTribeName").text, "Steadfast tribe")
            // Khalid is connected: his row carries the online mark.
            const online = findChild(sheet.contentItem, "memberOnlineMark")
            verify(online.visible)
            compare(String(online.source), "qrc:/assets/icons/circle.svg")
            for (const name of ["myTribeCupsImage", "copyIdentifier", "memberOnlineMark"])
                tryCompare(findChild(findChild(sheet.contentItem, name), "svgImage"), "status", Image.Ready)
            tryCompare(findChild(sheet.contentItem, "memberCountImage"), "status", Image.Ready)
            verify(findChild(sheet.contentItem, "leaveTribeButton").visible)
            verify(!findChild(sheet.contentItem, "tribeSettingsButton").visible)
            verify(!findChild(sheet.contentItem, "tribeMessageButton").visible)
            sheet.close()
            tryVerify(() => !sheet.visible)
            verify(!field.activeFocus)
            // The globe beside the name leads to the room everyone shares, in this room's place.
            const globe = findChild(page, "universalChatButton")
            compare(globe.Accessible.name, "Universal Chat")
            mouseClick(globe)
            tryVerify(() => Router.location === "/universalChat", 3000)
            compare(Router.top.path, "/universalChat")
        }

        // A best tribe opens its details sheet over the own-tribe sheet: that tribe's record,
        // its members, no join or "View Tribe"; the wheel turned over it scrolls the details.
        function test_aBestTribeOpensItsDetailsSheet() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1600, "Khalid", "khalid_h", 0, "first")]))
            TestBackend.reply("GET", "/api/v2/topTribes", 200, { success: true, message: "",
                data: [{ id: "21", name: "Morning Knights", icon: "", number_of_cups: 900 }] })
            const members = []
            for (let i = 0; i < 12; ++i)
                members.push({ id: i + 1, user_id: String(1700 + i), is_owner: i === 0, title_name: "Member",
                               user: { id: 1700 + i, first_name: "Member " + i, challenge_cups: 10 * i } })
            TestBackend.reply("GET", "/api/v2/tribes/21", 200, { success: true, message: "", data: {
                id: "21", name: "Morning Knights", description: "Every evening together", location: "Jordan",
                invitation_type: "1", required_cups_count: 0, total_cups: 900, current_tribe_members_count: 12,
                member_count: 20, members: members } })
            open()
            const sheet = findChild(page, "myTribeSheet")
            tryVerify(() => page.myTribe.name === "Steadfast tribe")
            mouseClick(findChild(page, "tribeNameBox"))
            tryVerify(() => sheet.opened)
            mouseClick(findChild(sheet.contentItem, "myTribeTab1"))
            const best = findChild(sheet.contentItem, "bestTribes")
            let row = null
            tryVerify(() => {
                row = null
                const rows = best.children[0].children
                for (let i = 0; i < rows.length; ++i)
                    if (rows[i].Accessible.name === "Morning Knights")
                        row = rows[i]
                return row !== null && row.height > 0
            })
            waitForRendering(sheet.contentItem)
            mouseClick(row)
            const details = findChild(sheet, "tribeDetailsSheet")
            tryVerify(() => details.opened)
            verify(sheet.opened)
            compare(Router.top.path, "/single-tribe")
            tryVerify(() => details.cubit !== null && details.cubit.tribeStatus === LoadStatus.Loaded)
            compare(findChild(details.contentItem, "tribeDetailsName").text, "Morning Knights")
            compare(details.cubit.members.count, 12)
            verify(!findChild(details.contentItem, "joinTribeButton").visible)
            verify(!findChild(details.contentItem, "viewTribeButton").visible)

            const flick = findChild(details.contentItem, "tribeDetailsFlickable")
            verify(flick.contentHeight > flick.height)
            waitForRendering(details.contentItem)
            mouseWheel(flick, flick.width / 2, flick.height / 2, 0, -120)
            tryVerify(() => flick.contentY > 0)
            details.close()
            tryVerify(() => !details.visible)
            verify(sheet.opened)
        }

        // The leader's settings open the tribe sheet over the room with the tribe's record as the
        // room holds it (nothing is read again); Edit saves the leader's tribe, closes the sheet
        // and the room reads its tribe again.
        function test_theLeadersSettingsEditTheTribeInTheTribeSheet() {
            verify(ViewTestSession.signIn({ id: 1600, first_name: "Khalid", user_name: "khalid_h",
                                            tribe_data: { id: "7", name: "Steadfast tribe" } }))
            const tribe = details()
            Object.assign(tribe.data, { description: "We hold on", location: "Jordan", icon: "https://x.test/3.png",
                                        icon_id: "3", invitation_type: "2", required_cups_count: 600 })
            TestBackend.reply("GET", "/api/v2/tribes/7", 200, tribe)
            TestBackend.reply("GET", "/api/v2/tribes-icons", 200, { success: true, message: "",
                data: [{ id: "1", icon: "https://x.test/1.png" }, { id: "3", icon: "https://x.test/3.png" }] })
            TestBackend.reply("POST", "/api/v2/tribes/7", 200, { success: true, message: "Saved",
                data: { id: "7", name: "Steadfast tribe" } })
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1600, "Khalid", "khalid_h", 0, "first")]))
            open()
            const sheet = findChild(page, "myTribeSheet")
            tryVerify(() => page.myTribe.name === "Steadfast tribe")
            mouseClick(findChild(page, "tribeNameBox"))
            tryVerify(() => sheet.opened)
            const settings = findChild(sheet.contentItem, "tribeSettingsButton")
            tryVerify(() => settings.visible)
            const reads = TestBackend.requestCount("GET", "/api/v2/tribes/7")
            waitForRendering(sheet.contentItem)
            mouseClick(settings)
            const edit = findChild(sheet, "editTribeSheet")
            tryVerify(() => edit.opened)
            // Over the own-tribe sheet, which stays.
            verify(sheet.visible)
            tryVerify(() => edit.cubit !== null && edit.cubit.editing)
            compare(edit.cubit.name, "Steadfast tribe")
            compare(edit.cubit.requiredCups, 600)
            compare(edit.cubit.invitationType, 2)
            tryCompare(edit.cubit, "selectedIcon", "https://x.test/3.png")
            compare(TestBackend.requestCount("GET", "/api/v2/tribes/7"), reads)
            const submit = findChild(edit.contentItem, "editTribeSubmit")
            verify(submit.isEnabled)
            waitForRendering(edit.contentItem)
            mouseClick(submit)
            tryVerify(() => TestBackend.requestCount("POST", "/api/v2/tribes/7") === 1)
            tryVerify(() => !edit.visible)
            tryVerify(() => TestBackend.requestCount("GET", "/api/v2/tribes/7") > reads)
            verify(sheet.visible)
            sheet.close()
        }

        function test_anotherMembersMessageOffersTheirActionsAndNoEditOrPin() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1600, "Khalid", "khalid_h", 0, "first",
                                                                                      { is_pinned: true })]))
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            const options = page.cubit.messageOptions("1")
            verify(options.settings)
            verify(options.copy)
            verify(!options.edit)
            verify(!options.unpin)
            compare(options.authorId, "1600")
            // The author's sheet: a member without rights may only report the message.
            TestBackend.reply("GET", "/api/v2/tribes/7/users/1600/titles", 200, { success: true, message: "",
                data: { current_title: { id: "2", name: "Warrior" }, previous_title: { id: "1", name: "Elder" } } })
            const sheet = findChild(page, "tribeMemberActionsSheet")
            // The sheet opens without the keyboard, and its closing does not give it back.
            const field = findChild(page, "messageField")
            field.forceActiveFocus()
            findChild(page, "tribeRoomActions").openMember("1600", "Khalid", "1")
            verify(!field.activeFocus)
            tryVerify(() => sheet.opened)
            tryCompare(findChild(sheet.contentItem, "memberName"), "text", "\u2068Khalid\u2069")
            verify(findChild(sheet.contentItem, "reportButton").visible)
            verify(!findChild(sheet.contentItem, "promoteButton").visible)
            verify(!findChild(sheet.contentItem, "kickButton").visible)
            sheet.close()
            tryVerify(() => !sheet.visible)
            verify(!field.activeFocus)
        }
    
        // Regression: the title dialog asked "Are you sure you want to promote from to ?": its
        // question was read once, before any member was shown, and never again.
        function test_theTitleDialogNamesTheMemberAndBothTitles() {
            const tribe = details()
            tribe.data.allowed_actions = { can_promote_member_title: true, can_reduce_member_title: true }
            TestBackend.reply("GET", "/api/v2/tribes/7", 200, tribe)
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1602, "Omar", "omar_s", 0, "first")]))
            TestBackend.reply("GET", "/api/v2/tribes/7/users/1602/titles", 200, { success: true, message: "",
                data: { current_title: { id: "2", name: "Warrior" }, previous_title: { id: "1", name: "Elder" },
                        next_title: { id: "3", name: "Newcomer" } } })
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            const sheet = findChild(page, "tribeMemberActionsSheet")
            findChild(page, "tribeRoomActions").openMember("1602", "Omar", "1")
            tryVerify(() => sheet.opened)
            const promote = findChild(sheet.contentItem, "promoteButton")
            tryVerify(() => promote.visible)
            waitForRendering(sheet.contentItem)
            for (const up of [true, false]) {
                mouseClick(findChild(sheet.contentItem, up ? "promoteButton" : "demoteButton"))
                const dialog = findChild(sheet, "memberTitleDialog")
                tryVerify(() => dialog !== null && dialog.opened)
                const question = findChild(dialog.contentItem, "titleQuestion").text
                const words = up ? ["promote", "Omar", "Warrior", "Elder"] : ["demote", "Omar", "Warrior", "Newcomer"]
                for (const word of words)
                    verify(question.indexOf(word) >= 0, question)
                dialog.close()
                tryVerify(() => !dialog.visible)
            }
            sheet.close()
        }

        // Reactions: the sheet lists who reacted with what, by tab; the picker's whole table
        // sends the picked emoji, and the user's own reaction is highlighted.
        function reacted() {
            return message(1, 1600, "Khalid", "khalid_h", 0, "Good morning", { converted_reactions: [
                { reactionName: "👍", count: 2, users: [{ id: 1600, firstName: "Khalid" }, { id: 1601, firstName: "Yousef" }] },
                { reactionName: "🔥", count: 1, users: [{ id: 1602, firstName: "Omar" }] }] })
        }

        function test_theReactionsSheetListsWhoReactedByTab() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([reacted()]))
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            verify(page.cubit.messageOptions("1").reactions)
            const sheet = findChild(page, "tribeReactionsSheet")
            sheet.openFor("1")
            tryVerify(() => sheet.opened)
            const tabs = findChild(sheet.contentItem, "reactionTabs")
            const members = findChild(sheet.contentItem, "reactionMembers")
            tryCompare(tabs, "count", 3)
            // "All": one widget per reaction, each listing who chose it.
            compare(members.count, 2)
            const names = row => {
                const widget = members.itemAtIndex(row)
                return widget.reaction.users.map(user => user.firstName)
            }
            compare(names(0).length + names(1).length, 3)
            const fire = findChild(sheet.contentItem, "reactionTab2")
            verify(fire.modelData.startsWith("🔥"))
            waitForRendering(sheet.contentItem)
            mouseClick(fire)
            tryCompare(members, "count", 1)
            compare(names(0), ["Omar"])
            compare(findChild(members.itemAtIndex(0), "reactionMemberName").text, "Omar")
            sheet.close()
        }

        // A tap on a reaction chip reacts, and opens nothing else.
        function test_regressionATappedReactionChipOpensNoMenu() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([reacted()]))
            TestBackend.reply("POST", "/api/tribes/7/messages/react", 200, { success: true, message: "" })
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            const chip = findChild(page, "reactionChip1")
            verify(chip !== null)
            waitForRendering(page)
            mouseClick(chip)
            tryVerify(() => TestBackend.requestCount("POST", "/api/tribes/7/messages/react") === 1)
            wait(300)
            verify(!optionsShown(), "the options menu opened under the chip")
        }

        // The pixels of an item's place in the window that are clearly not grey: a colour emoji
        // has many, black text on a grey chip none. (A grab of the item itself would take its
        // place in its parent for its place in the window.)
        function colouredPixels(item) {
            const shot = grabImage(root.Window.window.contentItem)
            const at = item.mapToItem(null, 0, 0)
            let n = 0
            for (let y = Math.ceil(at.y); y < Math.floor(at.y + item.height); ++y) {
                for (let x = Math.ceil(at.x); x < Math.floor(at.x + item.width); ++x) {
                    const p = shot.pixel(x, y)
                    if (Math.max(p.r, p.g, p.b) - Math.min(p.r, p.g, p.b) > 0.16)
                        ++n
                }
            }
            return n
        }

        // Four of the shortlist drew as black symbols, and the heart on fire (a joined
        // sequence) as a heart and a fire: every shortlist emoji draws in colour, and the
        // heart on fire in a chip is one emoji, as wide as the fire beside it.
        function test_regressionReactionEmojiDrewInBlackAndApart() {
            const heartOnFire = "\u2764\uFE0F\u200D\uD83D\uDD25"
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([
                message(1, 1600, "Khalid", "khalid_h", 0, "Good morning", { converted_reactions: [
                    { reactionName: "\uD83D\uDD25", count: 1, users: [{ id: 1602, firstName: "Omar" }] },
                    { reactionName: heartOnFire, count: 1, users: [{ id: 1601, firstName: "Yousef" }] }] })]))
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            waitForRendering(page)
            const fire = findChild(page, "reactionChip0")
            const joined = findChild(page, "reactionChip1")
            compare(joined.width, fire.width, "the heart on fire drew as more than one emoji")
            verify(colouredPixels(joined) > 40, "the heart on fire is not in colour")

            const picker = findChild(page, "tribeEmojiPicker")
            picker.openFor("1", false)
            tryVerify(() => picker.opened)
            waitForRendering(picker.contentItem)
            const shortlist = findChild(picker.contentItem, "emojiShortlist")
            let cells = 0
            for (let i = 0; i < shortlist.children.length; ++i) {
                const cell = shortlist.children[i]
                if (cell.modelData === undefined)
                    continue
                ++cells
                verify(colouredPixels(cell) > 60, cell.modelData.emoji + " is not in colour")
            }
            compare(cells, 7)
            picker.close()
        }

        function test_theWholeEmojiTableSendsThePickedReaction() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([reacted()]))
            TestBackend.reply("POST", "/api/tribes/7/messages/react", 200, { success: true, message: "" })
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            const picker = findChild(page, "tribeEmojiPicker")
            picker.openFor("1", false)
            tryVerify(() => picker.opened)
            const grid = findChild(picker.contentItem, "emojiGrid")
            verify(!grid.visible)
            waitForRendering(picker.contentItem)
            mouseClick(findChild(picker.contentItem, "expandEmojis"))
            tryVerify(() => grid.visible && grid.count === 171)
            tryVerify(() => picker.height > 100)
            waitForRendering(picker.contentItem)
            const thinking = grid.itemAtIndex(8)
            verify(thinking !== null)
            compare(thinking.modelData.id, 9)
            compare(thinking.modelData.emoji, "🤔")
            mouseClick(thinking)
            tryVerify(() => !picker.visible)
            tryVerify(() => TestBackend.requestCount("POST", "/api/tribes/7/messages/react") === 1)
        }

        function test_thePinnedPageShowsThePinsOfTheChosenTypeTab() {
            const rule = message(3, 1600, "Khalid", "khalid_h", 2, "Rules of the room",
                                 { is_pinned: true, pinned_at: "2026-12-14T18:10:00Z", pin_type: { id: 1, name: "Rules" } })
            const tip = message(4, 1601, "Yousef", "yousef_n", 3, "Walk after Asr",
                                { is_pinned: true, pinned_at: "2026-12-14T18:20:00Z", pin_type: { id: 2, name: "Tips" } })
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([rule, tip], [rule, tip]))
            TestBackend.reply("GET", "/api/v2/helpers/pin-types", 200, { success: true, message: "",
                                                                          data: [{ id: 1, name: "Rules" }, { id: 2, name: "Tips" }] })
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 2)
            Router.goTo("/tribePinnedMessages")
            const entry = Router.top
            compare(entry.path, "/tribePinnedMessages")
            const component = Qt.createComponent(entry.view)
            verify(component.status === Component.Ready, component.errorString())
            const pinned = createTemporaryObject(component, root, { route: entry, width: root.width, height: root.height })
            const tabs = findChild(pinned, "pinTypeTabs")
            const list = findChild(pinned, "pinnedList")
            tryCompare(tabs, "count", 2)
            tryCompare(list, "count", 1)
            compare(list.itemAtIndex(0).messageId, "3")
            waitForRendering(pinned)
            mouseClick(findChild(pinned, "pinTypeTab1"))
            tryCompare(list.itemAtIndex(0), "messageId", "4")
            compare(list.count, 1)
            verify(!findChild(pinned, "noPins").visible)
            // The types were asked once, by the room, not again by the page.
            compare(TestBackend.requestCount("GET", "/api/v2/helpers/pin-types"), 1)
        }

        // The pinned page's rows are the room's messages: the user's own pinned message offers
        // "Edit" there as in the room, and the pin dialog opens over the page.
        function test_thePinnedPageOffersEditForTheUsersOwnPin() {
            const own = message(5, 1650, "Sami", "sami_m", 2, "My rule",
                                { is_pinned: true, pinned_at: "2026-12-14T18:10:00Z" })
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([own], [own]))
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            Router.goTo("/tribePinnedMessages")
            const entry = Router.top
            const component = Qt.createComponent(entry.view)
            verify(component.status === Component.Ready, component.errorString())
            const pinned = createTemporaryObject(component, root, { route: entry, width: root.width, height: root.height })
            const list = findChild(pinned, "pinnedList")
            tryCompare(list, "count", 1)
            waitForRendering(pinned)
            mouseClick(findChild(list.itemAtIndex(0), "messageBubble"))
            tryVerify(() => optionsShown())
            let edit = null
            const overlay = root.Overlay.overlay
            for (let i = 0; i < overlay.children.length; ++i)
                if (overlay.children[i].visible && findChild(overlay.children[i], "editPinOption") !== null)
                    edit = findChild(overlay.children[i], "editPinOption")
            verify(edit !== null && edit.visible)
            mouseClick(edit)
            const dialog = findChild(pinned, "tribePinDialog")
            verify(dialog !== null)
            tryVerify(() => dialog.opened)
            dialog.close()
        }

        function test_theVoiceRateButtonCyclesItsRates() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([
                message(1, 1600, "Khalid", "khalid_h", 0, "", { voice_message_url: "https://chat.tamsel.test/voice/1.m4a", voice_duration: "00:42" })]))
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            const rate = findChild(page, "voiceRate")
            tryCompare(rate, "text", "1.0x")
            waitForRendering(page)
            const button = findChild(page, "voiceRateButton")
            for (const expected of ["1.5x", "2.0x", "1.0x"]) {
                mouseClick(button)
                tryCompare(rate, "text", expected)
            }
            // The tap belongs to the button: the message's options stay closed (regression).
            verify(!optionsShown(), "the rate button opened the options too")
        }
    
        // The options menu lists its entries as icon rows, in order, and nothing more (no reply,
        // no quick reactions). Regression: while it was open, a tap on a reaction chip outside it
        // took the member's reaction away; now that tap only closes the menu.
        function test_theOptionsMenuListsIconRowsAndATapOutsideReachesNothing() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([reacted()]))
            TestBackend.reply("POST", "/api/tribes/7/messages/react", 200, { success: true, message: "" })
            TestBackend.reply("DELETE", "/api/tribes/7/messages/react", 200, { success: true, message: "" })
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            waitForRendering(page)
            const menu = createTemporaryObject(optionsMenu, root, { cubit: page.cubit, roomActions: roomActions })
            const bubble = findChild(page, "messageBubble")
            menu.openFor("1", bubble)
            tryVerify(() => menu.opened)
            // Anchored without an offset: under the bubble, at its start (above it, where the
            // message stands at the bottom of the room with no room under it).
            const under = bubble.mapToItem(null, 0, bubble.height)
            const over = bubble.mapToItem(null, 0, 0)
            const frame = menu.contentItem.parent
            const shown = frame.mapToItem(null, 0, 0)
            verify(Math.abs(shown.y - under.y) < 1 || Math.abs(shown.y + frame.height - over.y) < 1,
                   "the menu from " + shown.y + " to " + (shown.y + frame.height) + " beside the bubble from " + over.y + " to " + under.y)
            verify(Math.abs(shown.x - Math.max(8, under.x)) < 1, "the menu's start " + shown.x + " at the bubble's " + under.x)
            compare(findChild(menu.contentItem, "replyOption"), null)
            compare(findChild(menu.contentItem, "quickReactions"), null)
            const names = ["reactionsOption", "copyOption", "settingsOption", "editPinOption", "pinOption"]
            let lastY = -1
            for (const name of names) {
                const tile = findChild(menu.contentItem, name)
                verify(tile !== null, name)
                if (!tile.visible)
                    continue
                verify(tile.y > lastY, name + " in order")
                lastY = tile.y
                compare(tile.contentItem.children[0].width, 24, name + ": its icon")
            }
            const chip = findChild(page, "reactionChip1")
            verify(chip !== null)
            const at = chip.mapToItem(menu.contentItem, chip.width / 2, chip.height / 2)
            verify(at.x < 0 || at.y < 0 || at.x > menu.contentItem.width || at.y > menu.contentItem.height,
                   "the chip lies outside the menu")
            mouseClick(chip)
            tryVerify(() => !menu.visible)
            wait(300)
            compare(TestBackend.requestCount("POST", "/api/tribes/7/messages/react"), 0)
            compare(TestBackend.requestCount("DELETE", "/api/tribes/7/messages/react"), 0)
            verify(!optionsShown(), "another menu opened under the tap")
        }
    
        // Regression: a pick in the emoji table over a message also opened that message's
        // options (the release that closed the picker reached the bubble under it).
        function test_aPickOverABubbleOpensNothingUnderIt() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([reacted()]))
            TestBackend.reply("POST", "/api/tribes/7/messages/react", 200, { success: true, message: "" })
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            const bubble = findChild(page, "messageBubble")
            const picker = findChild(page, "tribeEmojiPicker")
            picker.openFor("1", true)
            tryVerify(() => picker.opened && picker.height > 100)
            const grid = findChild(picker.contentItem, "emojiGrid")
            tryCompare(grid, "count", 171)
            waitForRendering(picker.contentItem)
            // Move the table so that its first cell lies on the bubble.
            const overlay = picker.parent
            const target = bubble.mapToItem(overlay, bubble.width / 2, bubble.height / 2)
            const cell = grid.itemAtIndex(0)
            const offset = cell.mapToItem(overlay, cell.width / 2, cell.height / 2)
            picker.x += target.x - offset.x
            picker.y += target.y - offset.y
            waitForRendering(picker.contentItem)
            mouseClick(cell)
            tryVerify(() => !picker.visible)
            wait(300)
            for (let i = 0; i < overlay.children.length; ++i)
                verify(!overlay.children[i].visible, "a popup opened under the pick: " + overlay.children[i])
        }

        // A long press on a bubble opens the shortlist above the pressed point, with the
        // member's present reaction highlighted; a plain tap opens the options instead.
        function test_aLongPressOpensTheEmojiPickerAboveThePress() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([reacted()]))
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            const bubble = findChild(page, "messageBubble")
            const picker = findChild(page, "tribeEmojiPicker")
            waitForRendering(page)
            mousePress(bubble, bubble.width / 2, bubble.height / 2)
            tryVerify(() => picker.opened, 3000)
            mouseRelease(bubble, bubble.width / 2, bubble.height / 2)
            verify(!picker.expanded)
            compare(picker.selectedId, page.cubit.reactions.selectedEmojiId("1"))
            const pressed = bubble.mapToItem(picker.parent, bubble.width / 2, bubble.height / 2)
            verify(picker.y + picker.height <= pressed.y, "the picker lies above the press")
            if (pressed.y - picker.height - ScreenUtil.h(10) >= 0)
                fuzzyCompare(pressed.y - (picker.y + picker.height), ScreenUtil.h(10), 0.5)
            verify(!picker.dim, "the layer under the picker is transparent")
            picker.close()
        }

        // Dragging a bubble sideways answers it: the send bar shows whom the next message
        // answers; a short drag answers nothing.
        // A plain tap on a bubble opens its options (what the checks above rely on not seeing).
        function test_aTapOnABubbleOpensItsOptions() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1600, "Khalid", "khalid_h", 0, "first")]))
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            verify(!optionsShown())
            waitForRendering(page)
            mouseClick(findChild(page, "messageBubble"))
            tryVerify(() => optionsShown())
        }

        // Dragging a bubble towards the trailing side (the left in Arabic) answers it once the
        // drag ends beyond 30: the bubble follows at most 100 away and comes back in every case.
        // The room's own handler used to answer only from 64 on, either way, and to follow as
        // far as 96.
        function test_draggingABubbleTowardsTheTrailingSideAnswersIt_data() {
            return [
                { tag: "English, 31", language: "en", towardsTrailing: 31, answers: true },
                { tag: "English, 30", language: "en", towardsTrailing: 30, answers: false },
                { tag: "English, 150", language: "en", towardsTrailing: 150, answers: true },
                { tag: "English, the other way", language: "en", towardsTrailing: -120, answers: false },
                { tag: "Arabic, 31", language: "ar", towardsTrailing: 31, answers: true },
                { tag: "Arabic, 30", language: "ar", towardsTrailing: 30, answers: false },
                { tag: "Arabic, 150", language: "ar", towardsTrailing: 150, answers: true },
                { tag: "Arabic, the other way", language: "ar", towardsTrailing: -120, answers: false },
            ]
        }
        function test_draggingABubbleTowardsTheTrailingSideAnswersIt(data) {
            TestBackend.setLanguage(data.language)
            WidgetKit.language = data.language
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1600, "Khalid", "khalid_h", 0, "first")]))
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            const bubble = findChild(page, "messageBubble")
            verify(bubble !== null)
            waitForRendering(page)
            const side = data.language === "ar" ? -1 : 1
            // Where the finger goes, said in the page's place: the bubble moves under it.
            const centre = bubble.mapToItem(page, bubble.width / 2, bubble.height / 2)
            const x = centre.x
            const y = centre.y
            const placed = bubble.mapToItem(null, 0, 0).x
            mousePress(page, x, y)
            for (let moved = 5; moved < Math.abs(data.towardsTrailing); moved += 5)
                mouseMove(page, x + Math.sign(data.towardsTrailing) * side * moved, y)
            mouseMove(page, x + side * data.towardsTrailing, y)
            const shifted = (bubble.mapToItem(null, 0, 0).x - placed) * side
            compare(shifted, Math.max(0, Math.min(100, data.towardsTrailing)), "the bubble follows, at most 100 away")
            mouseRelease(page, x + side * data.towardsTrailing, y)
            tryCompare(page.cubit.room, "hasReply", data.answers)
            if (data.answers)
                compare(page.cubit.room.replyName, "\u2068Khalid\u2069")
            compare(bubble.mapToItem(null, 0, 0).x, placed, "back in its place")
            verify(!optionsShown(), "a drag is not a tap")
            page.cubit.room.clearReply()
        }

        // A tap on a reply's preview brings the answered message into view, however far up.
        function test_aTappedReplyPreviewBringsTheAnsweredMessageIntoView() {
            const rows = []
            for (let i = 1; i <= 60; ++i)
                rows.push(message(i, 1600 + i % 3, "Member " + i % 3, "member" + i % 3, i, "message " + i))
            rows.push(message(61, 1601, "Yousef", "yousef_n", 61, "About the first one",
                              { parent: { id: 1, content: "message 1", sender: { first_name: "Member 1" } } }))
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history(rows))
            open()
            const list = findChild(page, "tribeEventsList")
            tryCompare(list, "count", 61)
            // Without a last seen message the room opens at the newest one, the reply, wholly in
            // view (regression: the reply's preview made the row taller than the list had
            // reckoned, and its end stayed under the send bar), far below the answered one.
            tryVerify(() => {
                const reply = list.itemAtIndex(60)
                return reply !== null && reply.y + reply.height <= list.contentY + list.height + 1
            })
            verify(list.itemAtIndex(0) === null || list.itemAtIndex(0).y + list.itemAtIndex(0).height < list.contentY)
            const preview = findChild(list.itemAtIndex(60), "replyPreview")
            verify(preview !== null)
            waitForRendering(page)
            mouseClick(preview)
            tryVerify(() => {
                const answered = list.itemAtIndex(0)
                return answered !== null && answered.y + answered.height > list.contentY && answered.y < list.contentY + list.height
            })
            verify(!list.atNewest)
        }

        // A row taken back from the pool shows the reactions of the message it now holds:
        // none for a message without, one or two chips with that message's own counts.
        function test_aRowBoundToAnotherMessageShowsOnlyItsReactions() {
            // Scattered (not periodic), so that rows taken back from the pool meet every pair of
            // counts, as many chips as before among them.
            const chips = i => [0, 0, 0, 1, 1, 2, 2][(Math.imul(i, 2654435761) >>> 0) % 7]
            const rows = []
            for (let i = 1; i <= 200; ++i) {
                const reactions = []
                for (let c = 0; c < chips(i); ++c)
                    reactions.push({ reactionName: c === 0 ? "🔥" : "👍", count: i + c, users: [] })
                rows.push(message(i, 1600 + i % 3, "Member " + i % 3, "member" + i % 3, i, "message " + i,
                                  reactions.length > 0 ? { converted_reactions: reactions } : {}))
            }
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history(rows))
            open()
            const list = findChild(page, "tribeEventsList")
            tryCompare(list, "count", 200)
            tryVerify(() => list.itemAtIndex(199) !== null)
            // The rows in view, each against its message.
            let checked = 0
            const checkShown = () => {
                for (let row = 0; row < 200; ++row) {
                    const item = list.itemAtIndex(row)
                    if (item === null || item.y + item.height < list.contentY || item.y > list.contentY + list.height)
                        continue
                    const i = row + 1
                    for (let c = 0; c < 2; ++c) {
                        const chip = findChild(item, "reactionChip" + c)
                        if (c < chips(i)) {
                            verify(chip !== null && chip.visible, "message " + i + " lacks chip " + c)
                            compare(chip.Accessible.name, (c === 0 ? "🔥 " : "👍 ") + (i + c))
                        } else {
                            verify(chip === null || !chip.visible, "message " + i + " shows a chip " + c + " it does not have")
                        }
                    }
                    ++checked
                }
            }
            // From the newest message to the oldest, then half a view at a time back down:
            // the rows coming into view are the pool's.
            list.atNewest = false
            list.positionViewAtBeginning()
            tryVerify(() => list.itemAtIndex(0) !== null && list.itemAtIndex(199) === null)
            checkShown()
            for (let step = 0; step < 30; ++step) {
                list.contentY += list.height / 2
                checkShown()
            }
            verify(checked >= 100, "only " + checked + " rows seen")
        }

        // Regression: a reply's preview showed the answered message's mention markup
        // ("#*Khalid!!@khalid_h*#"), then as plain text, and a screen reader read the markup of
        // every message with a mention; both show the mention as the message does.
        function test_regressionAReplyPreviewAndTheReaderShowAMentionAsTheMessageDoes() {
            const mentioning = "Thanks #*Khalid!!@khalid_h*# for this"
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([
                message(1, 1601, "Yousef", "yousef_n", 1, mentioning),
                message(2, 1602, "Omar", "omar_a", 2, "Agreed",
                        { parent: { id: 1, content: mentioning, sender: { first_name: "Yousef" } } })]))
            open()
            const list = findChild(page, "tribeEventsList")
            tryCompare(list, "count", 2)
            // Direction controls around a member's text are not seen.
            const seen = text => text.replace(/[\u200e\u200f\u202a-\u202e\u2066-\u2069]/g, "")
            tryVerify(() => list.itemAtIndex(1) !== null && list.itemAtIndex(0) !== null)
            // The preview draws the mention as the answered message's bubble does (in the
            // primary colour, not underlined), on its one line, and reads it as a person sees it.
            const preview = findChild(list.itemAtIndex(1), "replyPreviewText")
            const bubbleText = findChild(list.itemAtIndex(0), "messageText")
            compare(bubbleText.textFormat, Text.RichText)
            verify(bubbleText.text.indexOf("text-decoration:none") > 0, bubbleText.text)
            verify(seen(bubbleText.text).indexOf("<span style=\"font-weight:600\">@Khalid</span>") > 0, bubbleText.text)
            compare(preview.textFormat, Text.StyledText)
            verify(seen(preview.text).indexOf("<b><font color=\"" + Theme.primaryColor + "\"><span style=\"font-weight:600\">@Khalid</span></font></b>") > 0,
                   preview.text)
            verify(preview.text.indexOf("<a ") < 0, "a link is underlined")
            compare(seen(preview.Accessible.name), "Thanks @Khalid for this")
            compare(seen(findChild(list.itemAtIndex(0), "messageBubble").Accessible.name), "Yousef: Thanks @Khalid for this")
        }

        // The send bar's reply preview: whom it answers, then a voice message's or a picture's
        // label, or the answered text with its mentions drawn as its bubble draws them
        // (regression: the mention was an underlined link there).
        function test_regressionTheSendBarsReplyPreviewShowsWhatItAnswers_data() {
            return [
                { tag: "text", extra: {}, kind: 0, label: "" },
                { tag: "voice", extra: { voice_message_url: "https://files.tamsel.test/v.m4a" }, kind: 1, label: "Voice Message" },
                { tag: "picture", extra: { image_message_url: "https://files.tamsel.test/p.jpg" }, kind: 2, label: "Image" },
            ]
        }
        function test_regressionTheSendBarsReplyPreviewShowsWhatItAnswers(data) {
            const mentioning = "Thanks #*Khalid!!@khalid_h*# for this"
            TestBackend.reply("GET", "/api/tribes/7/messages", 200,
                              history([message(1, 1601, "Yousef", "yousef_n", 1, mentioning, data.extra)]))
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            const box = findChild(page, "replyBox")
            verify(!box.visible)
            page.cubit.room.selectReply("1")
            tryVerify(() => box.visible)
            const seen = text => text.replace(/[\u200e\u200f\u202a-\u202e\u2066-\u2069]/g, "")
            compare(seen(page.cubit.room.replyName), "Yousef")
            compare(findChild(box, "replyKindRow").visible, data.kind !== 0)
            const text = findChild(box, "replyText")
            compare(text.visible, data.kind === 0)
            if (data.kind !== 0) {
                verify(findChild(findChild(box, "replyKindRow"), "replyKindLabel").text === data.label)
            } else {
                compare(text.textFormat, Text.StyledText)
                verify(text.text.indexOf("<a ") < 0, "a link is underlined: " + text.text)
                verify(seen(text.text).indexOf("<b><font color=\"" + Theme.primaryColor + "\"><span style=\"font-weight:600\">@Khalid</span></font></b>") > 0,
                       text.text)
            }
            // The close icon, once the send bar has placed the preview above the field.
            const field = findChild(page, "messageField")
            tryVerify(() => field.mapToItem(box, 0, 0).y >= box.height, 5000)
            waitForRendering(page)
            mouseClick(findChild(box, "closeReply"))
            tryVerify(() => !box.visible)
            verify(!page.cubit.room.hasReply)
        }

        // Regression: dragging the scroll bar up from the newest message took the list back to
        // it as soon as rows coming into view changed its estimated height: the room took the
        // reader's move for its own placing.
        function test_aScrollBarDragLeavesTheNewestMessage() {
            const rows = []
            for (let i = 1; i <= 80; ++i)
                rows.push(message(i, 1600 + i % 3, "Member " + i % 3, "member" + i % 3, i,
                                  i % 4 === 0 ? "A longer message that takes two or three lines in the bubble, number " + i
                                              : "message " + i))
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history(rows))
            open()
            const list = findChild(page, "tribeEventsList")
            tryCompare(list, "count", 80)
            tryVerify(() => list.placed && list.offsetFromNewest <= 24)
            const bar = findChild(list, "roomScrollBar")
            verify(bar !== null)
            waitForRendering(page)
            let y = (bar.position + bar.size / 2) * bar.height
            mousePress(bar, bar.width / 2, y)
            for (; y > 4; y -= 20)
                mouseMove(bar, bar.width / 2, Math.max(4, y - 20))
            mouseRelease(bar, bar.width / 2, 4)
            wait(300)
            verify(list.offsetFromNewest > list.height, "the list went back to the newest message: " + list.offsetFromNewest)
            verify(!list.atNewest)
        }

        // A busy room: short and longer messages, and answers with their previews, so that rows
        // come out taller or shorter than the list reckoned before making them.
        function busyRoom(count) {
            const rows = []
            for (let i = 1; i <= count; ++i) {
                const extra = i % 7 === 0 ? { parent: { id: i - 3, content: "message " + (i - 3), sender: { first_name: "Member" } } }
                            : i % 5 === 0 ? { image_message_url: "https://chat.tamsel.test/pictures/" + i + ".png" }
                            : i % 3 === 0 ? { converted_reactions: [{ reactionName: "👍", count: 2, users: [] }] } : {}
                rows.push(message(i, 1600 + i % 3, "Member " + i % 3, "member" + i % 3, i,
                                  i % 4 === 0 ? "A longer message that takes two or three lines in the bubble, number " + i
                                              : "message " + i, extra))
            }
            return rows
        }
        // The row of the list's first message wholly or partly in view.
        function topRow(list) {
            for (let y = 1; y < list.height; y += 4) {
                const row = list.indexAt(list.width / 2, list.contentY + y)
                if (row >= 0)
                    return row
            }
            return -1
        }
        function onScreen(list, row) {
            const item = list.itemAtIndex(row)
            return item !== null && item.y + item.height > list.contentY && item.y < list.contentY + list.height
        }

        // Regression: at the newest message (as the room opens, and after "newest messages")
        // neither the wheel nor a drag reached the older messages the list holds: the list went
        // back to the newest as soon as rows coming into view changed its reckoned height.
        function test_regressionTheWheelAndADragReachOlderMessagesFromTheNewest_data() {
            return [
                { tag: "as the room opens", viaButton: false, drag: false },
                { tag: "as the room opens, dragged", viaButton: false, drag: true },
                { tag: "after the newest messages button", viaButton: true, drag: false },
                { tag: "after the newest messages button, dragged", viaButton: true, drag: true }
            ]
        }
        function test_regressionTheWheelAndADragReachOlderMessagesFromTheNewest(data) {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history(busyRoom(120)))
            open()
            const list = findChild(page, "tribeEventsList")
            tryCompare(list, "count", 120)
            tryVerify(() => list.placed && list.offsetFromNewest <= 24)
            if (data.viaButton) {
                page.cubit.room.scrollToMessage("30")
                tryVerify(() => onScreen(list, 29))
                const down = findChild(page, "scrollDownButton")
                tryVerify(() => down.visible && findChild(page, "scrollButtons").visible)
                waitForRendering(page)
                mouseClick(down, down.width / 2, down.height - 20)
                tryVerify(() => list.offsetFromNewest <= 24 && onScreen(list, 119))
            }
            wait(300) // the rows at the end settle
            const before = topRow(list)
            verify(before > 100, "the newest messages are in view: " + before)
            waitForRendering(page)
            // As a person does it: a finger moving a few pixels a frame, a wheel turned notch by
            // notch.
            if (data.drag) {
                for (let stroke = 0; stroke < 3; ++stroke) {
                    let y = 80
                    mousePress(list, list.width / 2, y)
                    for (; y < list.height - 80; y += 4) {
                        mouseMove(list, list.width / 2, y)
                        wait(16)
                    }
                    mouseRelease(list, list.width / 2, y)
                    wait(100)
                }
            } else {
                for (let i = 0; i < 8; ++i) {
                    mouseWheel(list, list.width / 2, list.height / 2, 0, 120)
                    wait(150)
                }
            }
            wait(400) // whatever places the list has done so by now
            const after = topRow(list)
            verify(after >= 0 && after < before - 10, "older messages came into view: row " + before + " then " + after)
            verify(!list.atNewest)
            verify(list.offsetFromNewest > list.height, "back at the newest message: " + list.offsetFromNewest)
        }

        // Regression: the room opened with the last message the member saw some 600 px above the
        // view: the rows made around it after the jump came out taller or shorter than reckoned.
        function test_regressionTheLastSeenMessageFarUpIsOnScreenOnceTheRoomSettles() {
            const answer = history(busyRoom(300))
            answer.last_seen_message = 40
            answer.unread_count = "260"
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, answer)
            open()
            const list = findChild(page, "tribeEventsList")
            tryCompare(list, "count", 300)
            tryVerify(() => !list.atNewest && onScreen(list, 39))
            wait(800) // the list makes the rows around it, and those beyond the view
            verify(onScreen(list, 39), "the last seen message went out of sight")
            // In the middle of the view, where the list put it: a row made again from another
            // message takes its own height only after the list placed it.
            const seen = list.itemAtIndex(39)
            const middle = seen.y + seen.height / 2 - list.contentY
            verify(Math.abs(middle - list.height / 2) < 16, "the last seen message's middle at " + middle)
            verify(findChild(page, "scrollDownButton").visible)
        }

        // The mention button goes to the mentions waiting to be seen one by one, each taken off
        // its count; "newest messages" glides to the newest and only then clears the rest.
        function test_theMentionButtonGoesToEachMentionAndTheNewestClearsTheRest() {
            const answer = history(busyRoom(120))
            answer.unseen_mentioned_messages = [message(20, 1601, "Member 1", "member1", 20, "message 20"),
                                                message(60, 1601, "Member 1", "member1", 60, "message 60"),
                                                message(90, 1601, "Member 1", "member1", 90, "message 90")]
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, answer)
            open()
            const list = findChild(page, "tribeEventsList")
            tryCompare(list, "count", 120)
            tryVerify(() => list.placed && list.offsetFromNewest <= 24)
            page.cubit.room.scrollToMessage("100")
            const mention = findChild(page, "nextMentionButton")
            tryVerify(() => mention.visible && findChild(page, "scrollButtons").visible)
            compare(mention.count, 3)
            waitForRendering(page)
            mouseClick(mention, mention.width / 2, mention.height - 20)
            tryVerify(() => onScreen(list, 19))
            compare(page.cubit.unseenMentions, 2)
            const down = findChild(page, "scrollDownButton")
            waitForRendering(page)
            mouseClick(down, down.width / 2, down.height - 20)
            compare(page.cubit.unseenMentions, 2, "cleared only once the list is there")
            tryCompare(page.cubit, "unseenMentions", 0)
            tryVerify(() => list.offsetFromNewest <= 24 && onScreen(list, 119))
        }

        // Answering a message gives the send bar the focus; closing the answer takes it away.
        function test_answeringAMessageFocusesTheSendBarAndClosingItLetsGo() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1601, "Yousef", "yousef_n", 1, "first")]))
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            const field = findChild(page, "messageField")
            verify(!field.activeFocus)
            page.cubit.selectMessage("1")
            tryVerify(() => field.activeFocus && findChild(page, "replyBox").visible)
            page.cubit.selectMessage("")
            tryVerify(() => !field.activeFocus && !findChild(page, "replyBox").visible)
        }

        // The floating scroll buttons give way to the member list that "@" opens, as they do to
        // a reply.
        function test_theScrollButtonsHideWhileTheMemberListIsOpen() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history(busyRoom(60)))
            open()
            const list = findChild(page, "tribeEventsList")
            tryCompare(list, "count", 60)
            tryCompare(findChild(page, "tribeName"), "text", "Steadfast tribe")
            page.cubit.room.scrollToMessage("5")
            const buttons = findChild(page, "scrollButtons")
            tryVerify(() => buttons.visible)
            const field = findChild(page, "messageField")
            field.text = "Hi @"
            tryVerify(() => findChild(page, "memberList").visible)
            verify(!buttons.visible)
            field.text = "Hi"
            tryVerify(() => buttons.visible)
            page.cubit.room.selectReply("5")
            tryVerify(() => !buttons.visible)
        }

        // The scroll buttons float at the bottom-start corner of the list, 24 from the start
        // edge and 64 above the bottom, wherever the list stands.
        function test_theScrollButtonsStayAtTheBottomStartCorner() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history(busyRoom(60)))
            open()
            const list = findChild(page, "tribeEventsList")
            tryCompare(list, "count", 60)
            page.cubit.room.scrollToMessage("5")
            const buttons = findChild(page, "scrollButtons")
            tryVerify(() => buttons.visible)
            wait(700)
            const corner = buttons.mapToItem(list, 0, 0)
            compare(corner.y + buttons.height, list.height - 64)
            if (buttons.LayoutMirroring.enabled)
                compare(corner.x + buttons.width, list.width - 24)
            else
                compare(corner.x, 24)
        }

        // Regression: a message's picture did not open at all; now it opens full screen (and
        // not the message's options), zooms with a double tap and goes with Escape or Close.
        function test_aMessagePictureOpensFullScreenAndGoesBack() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([
                message(1, 1600, "Khalid", "khalid_h", 0, "", { image_message_url: "https://chat.tamsel.test/pictures/1.png" })]))
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            const image = findChild(page, "messageImage")
            tryVerify(() => image !== null && image.visible)
            waitForRendering(page)
            mouseClick(image)
            let viewer = null
            tryVerify(() => (viewer = shownViewer()) !== null)
            const picture = findChild(viewer, "pictureViewerImage")
            compare(picture.imageUrl, "https://chat.tamsel.test/pictures/1.png")
            compare(viewer.width, root.width) // over the whole window
            verify(!optionsShown(), "the tap opened the options too")
            const area = findChild(viewer, "pictureViewerArea")
            waitForRendering(viewer)
            mouseDoubleClickSequence(picture, picture.width / 2, picture.height / 2)
            tryCompare(picture, "width", area.width * 2.5)
            keyClick(Qt.Key_Escape)
            tryVerify(() => shownViewer() === null)

            mouseClick(image)
            tryVerify(() => (viewer = shownViewer()) !== null)
            const close = findChild(viewer, "pictureViewerClose")
            compare(close.Accessible.name, "Close")
            waitForRendering(viewer)
            mouseClick(close)
            tryVerify(() => shownViewer() === null)
        }

        // Regression: a tap on a sender's picture did not open that member's messages.
        function test_aSendersPictureOpensTheirMessages() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1600, "Khalid", "khalid_h", 0, "first")]))
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            const picture = findChild(page, "senderPicture")
            tryVerify(() => picture !== null && picture.visible)
            waitForRendering(page)
            mouseClick(picture)
            tryVerify(() => Router.location === "/tribeUserMessages")
            compare(Router.top.properties.userName, "khalid_h")
            compare(Router.top.properties.firstName, "Khalid")
        }

        // The member messages page: its loading indicator on the plain page, then, for a member
        // without messages, "No Data" over the room's picture, under the member's first name.
        function test_aMemberWithoutMessagesShowsNoData() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1600, "Khalid", "khalid_h", 0, "first")]))
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            const picture = findChild(page, "senderPicture")
            tryVerify(() => picture !== null && picture.visible)
            waitForRendering(page)
            mouseClick(picture)
            tryVerify(() => Router.location === "/tribeUserMessages")
            TestBackend.replyAfter("GET", "/api/tribe-member-messages/7/khalid_h", 200, { status: true, message: "", data: [] }, 300)
            const entry = Router.top
            const component = Qt.createComponent(entry.view)
            verify(component.status === Component.Ready, component.errorString())
            const members = createTemporaryObject(component, root, Object.assign({ route: entry, width: root.width, height: root.height },
                                                                                 entry.properties))
            compare(members.title, "Khalid")
            const empty = findChild(members, "noMemberMessages")
            const backdrop = findChild(members, "roomBackgroundPicture")
            tryVerify(() => members.loading)
            verify(!empty.visible)
            verify(!backdrop.visible)
            tryVerify(() => empty.visible)
            compare(findChild(empty, "emptyText").text, "No Data")
            verify(backdrop.visible)
        }

        // Regression: the pinned bar showed an empty preview for a pinned voice message.
        function test_aPinnedVoiceMessageShowsItsPlayerInThePinnedBar() {
            const voice = message(3, 1600, "Khalid", "khalid_h", 2, "",
                                  { is_pinned: true, voice_message_url: "https://chat.tamsel.test/voice/3.m4a", voice_duration: "00:42" })
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([voice], [voice]))
            open()
            const bar = findChild(page, "pinnedBar")
            tryVerify(() => bar.visible)
            const player = findChild(bar, "latestPinVoice")
            tryVerify(() => player.visible && player.item !== null)
            verify(!findChild(bar, "latestPin").visible)
            compare(findChild(player.item, "voiceTime").text, "00:42 ")
            compare(bar.Accessible.name, "Pinned Message: Voice Message")
        }

        // The flat bar that stood in for a voice message's waveform: the bars of the file's
        // peaks, the played ones in the active colour.
        function test_aPlayedVoiceMessageDrawsItsWaveform() {
            // The recording as the file cache holds it once downloaded.
            ViewTestSession.cacheFile("https://chat.tamsel.test/voice/1.m4a", "a recording")
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([
                message(1, 1600, "Khalid", "khalid_h", 0, "", { voice_message_url: "https://chat.tamsel.test/voice/1.m4a", voice_duration: "00:42" })]))
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            const wave = findChild(page, "voiceWaveform")
            verify(!wave.visible)
            waitForRendering(page)
            const icon = findChild(page, "voicePlayIcon")
            verify(icon.source.toString().endsWith("play_voice.svg"))
            tryCompare(findChild(icon, "svgImage"), "status", Image.Ready)
            mouseClick(findChild(page, "voicePlayButton"))
            tryVerify(() => wave.visible, 3000)
            verify(!optionsShown(), "the play button opened the options too")
            const bars = []
            for (let i = 0; i < wave.children.length; ++i)
                if (wave.children[i].modelData !== undefined)
                    bars.push(wave.children[i])
            compare(bars.length, 4) // the test double's peaks: 0.2, 0.6, 1.0, 0.4
            bars.sort((a, b) => a.index - b.index)
            tryCompare(bars[2], "height", findChild(page, "voiceTrack").height)
            verify(bars[0].height < bars[2].height)
            verify(!bars[0].played) // nothing played yet

            // Another member's message reads from its rate button to its play button.
            const play = findChild(page, "voicePlayButton")
            const rateX = findChild(page, "voiceRateButton").mapToItem(null, 0, 0).x
            const playX = play.mapToItem(null, 0, 0).x
            verify(play.LayoutMirroring.enabled ? rateX > playX : rateX < playX, "the rate button comes first")
        }

        // A voice message whose file cannot be had shows the error mark and the dashed line;
        // the next tap tries again.
        function test_aVoiceMessageThatCannotBeFetchedShowsItsErrorMark() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([
                message(1, 1650, "Sami", "sami_m", 0, "", { voice_message_url: "https://chat.tamsel.test/voice/missing.m4a" })]))
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            waitForRendering(page)
            compare(findChild(page, "voiceTime").text, "00:00 ")
            mouseClick(findChild(page, "voicePlayButton"))
            const icon = findChild(page, "voicePlayIcon")
            tryVerify(() => icon.source.toString().endsWith("error_outline.svg"), 3000)
            verify(icon.visible)
            verify(findChild(page, "voiceDashes").visible)
            verify(!findChild(page, "voiceWaveform").visible)
            verify(!optionsShown(), "the play button opened the options too")
        }

        // Regression: a report of a tribe message ended without its confirmation.
        function test_aTribeMessageReportEndsWithItsConfirmation() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1600, "Khalid", "khalid_h", 0, "first")]))
            TestBackend.reply("GET", "/api/v2/tribes/7/users/1600/titles", 200, { success: true, message: "", data: {} })
            TestBackend.reply("POST", "/api/v2/report-tribe-message", 200, { success: true, message: "Thank you" })
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            const sheet = findChild(page, "tribeMemberActionsSheet")
            sheet.openFor("1600", "Khalid", "1")
            tryVerify(() => sheet.opened)
            const reportButton = findChild(sheet.contentItem, "reportButton")
            tryVerify(() => reportButton.visible)
            waitForRendering(sheet.contentItem)
            mouseClick(reportButton)
            const reportSheet = findChild(page, "tribeReportSheet")
            tryVerify(() => reportSheet.opened)
            // The reasons' radio marks are the drawn icons, the chosen one checked.
            const marks = [findChild(findChild(reportSheet.contentItem, "reportReason0"), "reportReasonMark"),
                           findChild(findChild(reportSheet.contentItem, "reportReason1"), "reportReasonMark")]
            compare(String(marks[0].source), "qrc:/assets/icons/radio_button_unchecked.svg")
            reportSheet.reasonPicked(reportSheet.reasons[0])
            tryCompare(reportSheet, "chosenReason", reportSheet.reasons[0])
            compare(String(marks[0].source), "qrc:/assets/icons/radio_button_checked.svg")
            compare(String(marks[1].source), "qrc:/assets/icons/radio_button_unchecked.svg")
            tryCompare(findChild(marks[0], "svgImage"), "status", Image.Ready)
            waitForRendering(reportSheet.contentItem)
            mouseClick(findChild(reportSheet.contentItem, "reportSend"))
            const confirmation = findChild(page, "tribeReportSuccess")
            tryVerify(() => confirmation.opened)
            tryVerify(() => !reportSheet.visible && !sheet.visible)
            compare(TestBackend.requestCount("POST", "/api/v2/report-tribe-message"), 1)
            confirmation.close()
        }

        // A point of `item` (in its own coordinates) that lies over a message bubble in view,
        // or null.
        function pointOverABubble(item) {
            const list = findChild(page, "tribeEventsList")
            const bubbles = []
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                const bubble = row ? findChild(row, "messageBubble") : null
                if (bubble && bubble.visible)
                    bubbles.push(bubble)
            }
            for (const fy of [0.5, 0.3, 0.7]) {
                for (let fx = 0.1; fx < 0.95; fx += 0.1) {
                    const at = item.mapToItem(null, item.width * fx, item.height * fy)
                    const inList = list.mapFromItem(null, at.x, at.y)
                    if (inList.y < 0 || inList.y >= list.height)
                        continue
                    for (const bubble of bubbles) {
                        const p = bubble.mapFromItem(null, at.x, at.y)
                        if (p.x >= 4 && p.y >= 4 && p.x < bubble.width - 4 && p.y < bubble.height - 4)
                            return { x: item.width * fx, y: item.height * fy }
                    }
                }
            }
            return null
        }
        // Taps `item` of a sheet where a message lies under it: the tap does what it does on
        // the sheet, and nothing under the sheet answers it (no control under it hears it, no
        // menu or sheet opens or closes, no reaction, reply or page).
        function tapThrough(item, what) {
            verify(item !== null && item.visible, what)
            waitForRendering(item)
            const at = pointOverABubble(item)
            verify(at !== null, what + ": no message lies under it")
            TapThrough.tapOver(tc, item, page, what, { at: at, check: (said) => {
                compare(TestBackend.requestCount("POST", "/api/tribes/7/messages/react"), 0, said + ": a reaction was sent")
                verify(!page.cubit.room.hasReply, said + ": a message was answered")
                compare(Router.top.path, "/single-tribe", said)
            } })
        }

        // A sideways drag on a sheet moves no message under it and answers none.
        function dragThrough(item, what) {
            verify(item !== null && item.visible, what)
            const at = pointOverABubble(item)
            verify(at !== null, what + ": no message lies under it")
            const side = WidgetKit.language === "ar" ? -1 : 1
            mousePress(item, at.x, at.y)
            for (let moved = 10; moved <= 60; moved += 10)
                mouseMove(item, at.x + side * moved, at.y)
            mouseRelease(item, at.x + side * 60, at.y)
            wait(100)
            verify(!page.cubit.room.hasReply, what + ": a drag on it answered a message under it")
        }

        // Regression: a tap on a sheet of the room also reached the message under it: choosing
        // the new leader opened that message's options over the sheet, and "Assign Leader" under
        // the menu sent a reaction in place of leaving; the report sheet's reasons did the same.
        // Each of the room's sheets and dialogs is tapped where a message lies under it.
        function test_regressionATapOnASheetReachesNothingUnderIt() {
            verify(ViewTestSession.signIn({ id: 1600, first_name: "Khalid", user_name: "khalid_h" })) // the leader
            const tribe = details()
            tribe.data.members.push({ user_id: "1601", user: { first_name: "Yousef", user_name: "yousef_n" } },
                                    { user_id: "1602", user: { first_name: "Omar", user_name: "omar_a" } })
            TestBackend.reply("GET", "/api/v2/tribes/7", 200, tribe)
            const rows = []
            for (let i = 1; i <= 40; ++i)
                rows.push(message(i, 1601 + i % 2, i % 2 ? "Omar" : "Yousef", i % 2 ? "omar_a" : "yousef_n", i,
                                  "A message long enough to fill the most of its bubble, number " + i,
                                  { converted_reactions: [{ reactionName: "🔥", count: 1, users: [{ id: 1602, firstName: "Omar" }] }] }))
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history(rows))
            TestBackend.reply("GET", "/api/v2/tribes/7/users/1601/titles", 200, { success: true, message: "", data: {} })
            TestBackend.reply("POST", "/api/v2/leave-tribe", 200, { success: true, message: "Left" })
            TestBackend.reply("GET", "/api/v2/topTribes", 200, { status: true, message: "", data: [] })
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 40)
            tryVerify(() => page.myTribe.name === "Steadfast tribe")
            waitForRendering(page)

            // The author's actions, and the report sheet over them.
            const member = findChild(page, "tribeMemberActionsSheet")
            member.openFor("1601", "Yousef", "39")
            tryVerify(() => member.opened)
            tapThrough(findChild(member.contentItem, "memberName"), "member sheet")
            dragThrough(findChild(member.contentItem, "memberName"), "member sheet")
            const reportButton = findChild(member.contentItem, "reportButton")
            tryVerify(() => reportButton.visible)
            waitForRendering(member.contentItem)
            mouseClick(reportButton)
            const report = findChild(page, "tribeReportSheet")
            tryVerify(() => report.opened)
            for (let i = 0; i < 6; ++i) {
                tapThrough(findChild(report.contentItem, "reportReason" + i), "report reason " + i)
                compare(report.chosenReason, report.reasons[i])
            }
            report.close()
            member.close()
            tryVerify(() => !report.visible && !member.visible)

            // Who reacted, by tab.
            const reactions = findChild(page, "tribeReactionsSheet")
            reactions.openFor("39")
            tryVerify(() => reactions.opened)
            tryVerify(() => findChild(reactions.contentItem, "reactionTab1") !== null)
            tapThrough(findChild(reactions.contentItem, "reactionTab1"), "reactions tab")
            compare(page.reactions.selectedTab, 1)
            reactions.close()
            tryVerify(() => !reactions.visible)

            // The own tribe: its tabs, the leader's message, leaving and the new leader.
            const mine = findChild(page, "myTribeSheet")
            mouseClick(findChild(page, "tribeNameBox"))
            tryVerify(() => mine.opened)
            tapThrough(findChild(mine.contentItem, "myTribeTab1"), "best tribes tab")
            tapThrough(findChild(mine.contentItem, "myTribeTab0"), "my tribe tab")
            compare(page.myTribe.detailsTab, 0)
            const broadcastButton = findChild(mine.contentItem, "tribeMessageButton")
            tryVerify(() => broadcastButton.visible)
            waitForRendering(mine.contentItem)
            mouseClick(broadcastButton)
            const broadcast = findChild(page, "tribeBroadcastSheet")
            tryVerify(() => broadcast.opened)
            tapThrough(findChild(broadcast.contentItem, "broadcastText"), "leader's message")
            dragThrough(findChild(broadcast.contentItem, "broadcastText"), "leader's message")
            broadcast.close()
            tryVerify(() => !broadcast.visible)
            mouseClick(findChild(mine.contentItem, "leaveTribeButton"))
            const leave = findChild(page, "leaveTribeDialog")
            tryVerify(() => leave.opened)
            tapThrough(findChild(leave.contentItem, "leaveText"), "leave dialog")
            dragThrough(findChild(leave.contentItem, "leaveText"), "leave dialog")
            waitForRendering(leave.contentItem)
            mouseClick(findChild(leave.contentItem, "leaveConfirm"))
            const leader = findChild(page, "newLeaderSheet")
            tryVerify(() => leader.opened)
            tryVerify(() => findChild(leader.contentItem, "leaderCandidate1") !== null)
            tryCompare(findChild(findChild(leader.contentItem, "newLeaderBack"), "yellowBackArrowImage"), "status", Image.Ready)
            for (let i = 0; i < 2; ++i) {
                const candidate = findChild(leader.contentItem, "leaderCandidate" + i)
                tapThrough(candidate, "new leader " + i)
                tryVerify(() => page.myTribe.leaderCandidates[i].chosen)
            }
            compare(TestBackend.requestCount("POST", "/api/v2/leave-tribe"), 0)
            waitForRendering(leader.contentItem)
            mouseClick(findChild(leader.contentItem, "assignLeader"))
            // The room leaves: the leave goes out, and no reaction with it.
            tryVerify(() => TestBackend.requestCount("POST", "/api/v2/leave-tribe") === 1, 3000)
            compare(TestBackend.requestCount("POST", "/api/tribes/7/messages/react"), 0)
        }

        // Regression: the new-leader sheet of a tribe of many members ran past the window, and
        // "Assign Leader" under its last candidate could not be reached.
        function test_regressionTheNewLeaderSheetOfABigTribeReachesAssignLeader() {
            verify(ViewTestSession.signIn({ id: 1600, first_name: "Khalid", user_name: "khalid_h" })) // the leader
            const tribe = details()
            for (let i = 1; i <= 9; ++i)
                tribe.data.members.push({ user_id: String(1600 + i), user: { first_name: "Member " + i, user_name: "member_" + i } })
            TestBackend.reply("GET", "/api/v2/tribes/7", 200, tribe)
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1601, "Member 1", "member_1", 0, "first")]))
            TestBackend.reply("POST", "/api/v2/leave-tribe", 200, { success: true, message: "Left" })
            open()
            tryVerify(() => page.myTribe.leaderCandidates.length === 9)
            const mine = findChild(page, "myTribeSheet")
            mine.open()
            tryVerify(() => mine.opened)
            page.myTribe.confirmLeave()
            const leader = findChild(page, "newLeaderSheet")
            tryVerify(() => leader.opened)
            verify(leader.height <= root.height)
            const last = findChild(leader.contentItem, "leaderCandidate8")
            const assign = findChild(leader.contentItem, "assignLeader")
            tryVerify(() => last !== null && assign !== null)
            // The person scrolls to the end of the sheet.
            const scroll = findChild(leader.contentItem, "newLeaderScroll")
            if (scroll)
                scroll.contentY = Math.max(0, scroll.contentHeight - scroll.height)
            waitForRendering(leader.contentItem)
            const bottom = assign.mapToItem(null, 0, assign.height).y
            verify(bottom <= root.height, "Assign Leader ends at " + bottom + ", below the window")
            mouseClick(last)
            tryVerify(() => page.myTribe.leaderCandidates[8].chosen)
            waitForRendering(leader.contentItem)
            mouseClick(assign)
            tryVerify(() => TestBackend.requestCount("POST", "/api/v2/leave-tribe") === 1, 3000)
        }
    }
}
