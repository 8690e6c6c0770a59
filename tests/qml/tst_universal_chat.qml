import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest

// The universal chat through its route with the test doubles and a fake back end: a message's
// menu (copy, report), the report sheet with its reasons and the confirmation after it,
// and a profile that names no universal room.
Item {
    id: root
    width: 360
    height: 690

    TestCase {
        id: tc
        name: "UniversalChat"
        when: windowShown

        property var page: null

        function message(id, userId, first, minutes, content) {
            return { id: id, tribe_id: 1, user_id: userId, content: content,
                     created_at: new Date(Date.parse("2026-12-14T18:00:00Z") + minutes * 60000).toISOString(),
                     sender: { id: userId, first_name: first, user_name: "member" + userId } }
        }
        // The signed-in member, whatever an earlier test file left.
        function signIn(user) {
            verify(ViewTestSession.signIn(user))
            compare(CurrentUser.id, String(user.id))
        }
        function open() {
            Router.goTo("/app-layout")
            Router.goTo("/universalChat")
            const entry = Router.top
            compare(entry.path, "/universalChat")
            const component = Qt.createComponent(entry.view)
            verify(component.status === Component.Ready, component.errorString())
            page = createTemporaryObject(component, root, Object.assign({ route: entry, width: root.width, height: root.height },
                                                                         entry.properties))
            verify(page !== null)
            return page
        }
        function openRoom() {
            signIn({ id: 2600, first_name: "Khalid", user_name: "khalid_u", user_international_tribe: "1" })
            TestBackend.reply("GET", "/api/tribes/1/messages", 200, { status: true, message: "", data: [
                message(1, 2601, "Yousef", 0, "Peace be upon you"),
                message(2, 2600, "Khalid", 1, "And upon you")] })
            open()
            const list = findChild(page, "universalChatList")
            tryCompare(list, "count", 2)
            waitForRendering(page)
            return list
        }
        function optionsOf(list, row) {
            const item = list.itemAtIndex(row)
            verify(item !== null)
            mouseClick(findChild(item, "universalMessageBubble"))
            const menu = findChild(item, "universalMessageOptions")
            tryVerify(() => menu.opened)
            return menu
        }

        function init() {
            TestBackend.reset()
            TestBackend.setLanguage("en")
            WidgetKit.language = "en"
        }
        function cleanup() {
            page = null
            Router.goTo("/")
        }

        function test_anotherMembersMessageOffersCopyAndReportAndOwnOnlyCopy() {
            const list = openRoom()
            const others = optionsOf(list, 0)
            compare(findChild(others.contentItem, "universalReplyOption"), null, "a reply is a swipe, not an entry")
            verify(findChild(others.contentItem, "universalCopyOption").visible)
            verify(findChild(others.contentItem, "universalReportOption").visible)
            others.close()
            tryVerify(() => !others.visible)
            const own = optionsOf(list, 1)
            verify(findChild(own.contentItem, "universalCopyOption").visible)
            verify(!findChild(own.contentItem, "universalReportOption").visible)
            own.close()
        }

        // A bubble dragged beyond 30 towards the trailing side is answered; not so far, or the
        // other way, it is not, and no menu opens for a drag.
        function test_aBubbleDraggedTowardsTheTrailingSideIsAnswered() {
            const list = openRoom()
            const bubble = findChild(list.itemAtIndex(0), "universalMessageBubble")
            const cases = [{ dx: 30, answers: false }, { dx: -60, answers: false }, { dx: 40, answers: true }]
            // Where the finger goes, said in the page's place: the bubble moves under it.
            const centre = bubble.mapToItem(page, bubble.width / 2, bubble.height / 2)
            for (const c of cases) {
                mouseDrag(page, centre.x, centre.y, c.dx, 0)
                tryCompare(page.cubit.room, "hasReply", c.answers, 1000, "a drag of " + c.dx)
                compare(bubble.transform[0].x, 0, "back in its place")
            }
            verify(!findChild(list.itemAtIndex(0), "universalMessageOptions").visible)
            // The send bar names the answered message's sender beside the reply icon and the
            // field takes the focus; the close icon lets the answer and the focus go.
            const replyBox = findChild(page, "universalReplyBox")
            tryVerify(() => replyBox.visible)
            tryCompare(findChild(findChild(replyBox, "universalReplyIcon"), "svgImage"), "status", Image.Ready)
            const field = findChild(page, "universalMessageField")
            tryVerify(() => field.activeFocus, 2000, "answering gives the field the focus")
            // The send bar's column places the field under the preview on its next layout pass;
            // until then the field lies over the close icon.
            tryVerify(() => field.mapToItem(replyBox, 0, 0).y >= replyBox.height, 5000)
            mouseClick(findChild(replyBox, "closeUniversalReply"))
            tryCompare(page.cubit.room, "hasReply", false)
            tryVerify(() => !field.activeFocus, 2000, "letting the answer go takes the focus away")
        }

        // A mention in a message and in the message it answers reads "@" and the first name in
        // the primary colour, never the markup; the answered text stays on one line.
        function test_mentionsReadAsTheRoomsBubblesShowThem() {
            signIn({ id: 2600, first_name: "Khalid", user_name: "khalid_u", user_international_tribe: "1" })
            const first = message(1, 2601, "Yousef", 0, "Thanks #*Khalid!!@khalid_u*# for this")
            const answer = message(2, 2602, "Omar", 1, "Agreed #*Yousef!!@member2601*#")
            answer.parent = first
            TestBackend.reply("GET", "/api/tribes/1/messages", 200, { status: true, message: "", data: [first, answer] })
            open()
            const list = findChild(page, "universalChatList")
            tryCompare(list, "count", 2)
            const seen = text => text.replace(/[\u200e\u200f\u202a-\u202e\u2066-\u2069]/g, "")
            for (const row of [0, 1]) {
                const text = findChild(list.itemAtIndex(row), "universalMessageText")
                verify(text.text.indexOf("#*") < 0, "no markup: " + text.text)
                verify(text.text.indexOf(Theme.primaryColor) >= 0 || text.text.indexOf("<a ") >= 0)
            }
            verify(seen(findChild(list.itemAtIndex(0), "universalMessageText").text).indexOf("@Khalid") >= 0)
            const preview = findChild(list.itemAtIndex(1), "universalParent")
            verify(preview.visible)
            const quoted = findChild(preview, "universalParentText")
            compare(quoted.maximumLineCount, 1)
            verify(seen(quoted.text).indexOf("@Khalid") >= 0)
            verify(quoted.text.indexOf("#*") < 0)
        }

        // The system's back (Escape on the desktop) replaces the page with the tribes.
        function test_theSystemBackLeadsToTheTribes() {
            openRoom()
            page.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            tryCompare(Router, "location", "/tribes")
            compare(Router.top.path, "/tribes")
        }

        function test_aReportNeedsAReasonThenShowsTheConfirmation() {
            const list = openRoom()
            TestBackend.reply("POST", "/api/v2/report-tribe-message", 200, { success: true, message: "Thank you" })
            const menu = optionsOf(list, 0)
            mouseClick(findChild(menu.contentItem, "universalReportOption"))
            const sheet = findChild(page, "universalReportSheet")
            tryVerify(() => sheet.opened)
            compare(sheet.reasons.length, 6)
            waitForRendering(sheet.contentItem)
            const send = findChild(sheet.contentItem, "reportSend")
            mouseClick(send)
            wait(50)
            compare(TestBackend.requestCount("POST", "/api/v2/report-tribe-message"), 0)
            verify(sheet.opened)

            const reasons = findChild(sheet.contentItem, "reportReasons")
            let sexual = null
            for (let i = 0; i < reasons.children.length; ++i)
                if (reasons.children[i].modelData === "Sexual Content")
                    sexual = reasons.children[i]
            verify(sexual !== null)
            mouseClick(sexual)
            tryCompare(sheet, "chosenReason", "Sexual Content")
            mouseClick(send)
            tryVerify(() => TestBackend.requestCount("POST", "/api/v2/report-tribe-message") === 1)
            const confirmation = findChild(page, "universalReportSuccess")
            tryVerify(() => confirmation.opened)
            tryVerify(() => !sheet.visible)
            confirmation.close()
        }

        // Regression: a reason picked on the report sheet also opened the options of the message
        // under it. Each reason is tapped where a message lies under it: the reason is chosen,
        // and no menu opens and nothing is answered under the sheet.
        function test_regressionAReasonPickedOnTheReportSheetOpensNothingUnderIt() {
            signIn({ id: 2600, first_name: "Khalid", user_name: "khalid_u", user_international_tribe: "1" })
            const rows = []
            for (let i = 1; i <= 30; ++i)
                rows.push(message(i, 2601, "Yousef", i, "A message long enough to fill the most of its bubble, number " + i))
            TestBackend.reply("GET", "/api/tribes/1/messages", 200, { status: true, message: "", data: rows })
            open()
            const list = findChild(page, "universalChatList")
            tryCompare(list, "count", 30)
            waitForRendering(page)
            const sheet = findChild(page, "universalReportSheet")
            sheet.openFor("29")
            tryVerify(() => sheet.opened)
            const overlay = root.Overlay.overlay
            const shown = () => Array.from(overlay.children).filter(c => c.visible).length
            const popups = shown()
            for (let i = 0; i < 6; ++i) {
                const reason = findChild(sheet.contentItem, "reportReason" + i)
                waitForRendering(reason)
                // A point of the reason over a message bubble in view.
                let at = null
                for (let fx = 0.1; fx < 0.95 && at === null; fx += 0.1) {
                    const p = reason.mapToItem(null, reason.width * fx, reason.height / 2)
                    for (let r = 0; r < list.count && at === null; ++r) {
                        const row = list.itemAtIndex(r)
                        const bubble = row ? findChild(row, "universalMessageBubble") : null
                        const q = bubble ? bubble.mapFromItem(null, p.x, p.y) : null
                        const inList = list.mapFromItem(null, p.x, p.y)
                        if (q && inList.y >= 0 && inList.y < list.height
                                && q.x >= 4 && q.y >= 4 && q.x < bubble.width - 4 && q.y < bubble.height - 4)
                            at = { x: reason.width * fx, y: reason.height / 2 }
                    }
                }
                verify(at !== null, "no message lies under reason " + i)
                mouseClick(reason, at.x, at.y)
                tryCompare(sheet, "chosenReason", sheet.reasons[i])
                wait(300) // a tap that reached a bubble has opened its options by now
                compare(shown(), popups, "a popup opened under reason " + i)
                verify(!page.cubit.room.hasReply)
            }
            sheet.close()
        }

        // A profile without a universal room: the page asks for the room of the empty id and
        // shows nothing but its list (no notice).
        function test_aProfileWithoutAUniversalRoomAsksForTheEmptyRoomId() {
            signIn({ id: 2700, first_name: "Omar", user_name: "omar_u" })
            open()
            tryVerify(() => page.cubit.status === LoadStatus.Failed || page.cubit.status === LoadStatus.Loaded)
            compare(findChild(page, "universalChatNoRoom"), null)
            compare(findChild(page, "universalChatList").count, 0)
        }
    }
}
