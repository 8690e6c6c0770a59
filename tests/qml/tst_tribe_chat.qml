import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest

// The tribe room through its route with the test doubles and a fake back end: the history
// in time order, a mention of a member shown as a mention and one typed by hand shown as
// text, the pinned bar, a failed history load with its Retry.
Item {
    id: root
    width: 360
    height: 690
    LayoutMirroring.enabled: !L.isEnglish
    LayoutMirroring.childrenInherit: true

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
            return { success: true, message: "ok", data: { id: 7, name: "Steadfast tribe", tribe_chef: "1600",
                     members: [{ user_id: 1600, user: { first_name: "Khalid", user_name: "khalid_h" } }],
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

        function init() {
            TestBackend.reset()
            TestBackend.setLanguage("en")
            WidgetKit.language = "en"
            TestBackend.reply("GET", "/api/v2/tribes/7", 200, details())
        }
        function cleanup() {
            page = null
            Router.goTo("/")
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
            compare(page.cubit.messages.value(0, "messageId"), "1")
            compare(page.cubit.messages.value(2, "messageId"), "3")
            tryCompare(findChild(page, "tribeName"), "text", "Steadfast tribe")
            compare(findChild(page, "onlineCount").text, "2")
            verify(findChild(page, "pinnedBar").visible)
            compare(findChild(page, "latestPin").text, "Rules of the room")
            // A known member's markup is a mention; the same user name under another first name
            // is shown as the text that was typed.
            const runs = page.cubit.textRuns("Hi #*Khalid!!@khalid_h*# and #*Admin!!@khalid_h*# ")
            compare(runs.length, 3)
            compare(runs[1].text, "@Khalid")
            verify(runs[1].mention)
            compare(runs[2].text, " and #*Admin!!@khalid_h*# ")
            verify(!runs[2].mention)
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
            const member = findChild(page, "member0")
            verify(member !== null)
            waitForRendering(page)
            mouseClick(member)
            // The field shows "@" and the name, as long as the markup the room keeps.
            tryVerify(() => field.text.startsWith("Hi @Khalid"))
            compare(field.text.length, "Hi #*Khalid!!@khalid_h*# ".length)
            verify(!list.visible)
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
            page.cubit.answerJoinRequest("31", false)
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

        function test_aFailedHistoryShowsRetryThatLoadsAgain() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 500, { success: false, message: "The server is busy" })
            open()
            const retry = findChild(page, "retryErrorView")
            tryVerify(() => retry.visible)
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1600, "Khalid", "khalid_h", 0, "back")]))
            mouseClick(findChild(retry, "retryButton"))
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            verify(!retry.visible)
        }

        function test_theMicrophoneRecordsAndThePanelDropsTheRecording() {
            const withRights = details()
            withRights.data.allowed_actions = { can_send_voice_message: true, can_send_image_messages: true }
            TestBackend.reply("GET", "/api/v2/tribes/7", 200, withRights)
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1600, "Khalid", "khalid_h", 0, "first")]))
            open()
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
            tryCompare(findChild(page, "voiceTime"), "text", "00:42 ")
            verify(!findChild(page, "pictureButton").visible)
            verify(!findChild(page, "microphoneIcon").visible)
        }

        function test_theNameOpensTheOwnTribeSheetWithOnlyLeaveForAMemberWithoutRights() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1600, "Khalid", "khalid_h", 0, "first")]))
            open()
            const sheet = findChild(page, "myTribeSheet")
            tryVerify(() => page.myTribe.name === "Steadfast tribe")
            mouseClick(findChild(page, "tribeNameBox"))
            tryVerify(() => sheet.opened)
            compare(findChild(sheet.contentItem, "myTribeName").text, "Steadfast tribe")
            verify(findChild(sheet.contentItem, "leaveTribeButton").visible)
            verify(!findChild(sheet.contentItem, "tribeSettingsButton").visible)
            verify(!findChild(sheet.contentItem, "tribeMessageButton").visible)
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
                data: { current_title: { id: 2, name: "Warrior" }, previous_title: { id: 1, name: "Elder" } } })
            const sheet = findChild(page, "tribeMemberActionsSheet")
            sheet.openFor("1600", "Khalid", "1")
            tryVerify(() => sheet.opened)
            tryCompare(findChild(sheet.contentItem, "memberName"), "text", "Khalid")
            verify(findChild(sheet.contentItem, "reportButton").visible)
            verify(!findChild(sheet.contentItem, "promoteButton").visible)
            verify(!findChild(sheet.contentItem, "kickButton").visible)
            sheet.close()
        }

        // Dragging a bubble sideways answers it: the send bar shows whom the next message
        // answers; a short drag answers nothing.
        function test_draggingABubbleSidewaysAnswersIt() {
            TestBackend.reply("GET", "/api/tribes/7/messages", 200, history([message(1, 1600, "Khalid", "khalid_h", 0, "first")]))
            open()
            tryCompare(findChild(page, "tribeEventsList"), "count", 1)
            const bubble = findChild(page, "messageBubble")
            verify(bubble !== null)
            waitForRendering(page)
            mouseDrag(bubble, bubble.width / 2, bubble.height / 2, 20, 0)
            verify(!page.cubit.hasReply)
            mouseDrag(bubble, bubble.width / 2, bubble.height / 2, -120, 0, Qt.LeftButton, Qt.NoModifier, 10)
            tryVerify(() => page.cubit.hasReply)
            compare(page.cubit.replyName, "Khalid")
            compare(bubble.transform[0].x, 0) // back in its place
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
            // The room opens at the newest message, the reply.
            tryVerify(() => {
                const reply = list.itemAtIndex(60)
                return reply !== null && reply.y + reply.height <= list.contentY + list.height + 1
            })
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
    }
}
