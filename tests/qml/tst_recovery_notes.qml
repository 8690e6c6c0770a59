import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest

// The diary's pages, each loaded through its route with the test doubles and a fake back
// end: what a person sees and what the buttons do.
Item {
    id: root
    width: 360
    height: 690
    LayoutMirroring.enabled: Localization.rightToLeft
    LayoutMirroring.childrenInherit: true

    TestCase {
        id: tc
        name: "RecoveryNotes"
        when: windowShown

        property var page: null

        function note(id, title, content) {
            return { id: id, note_id: id, title: title, content: content || "Text of " + title, user_id: 1,
                     user_name: "ahmad_salem", synced: 1, created_at: "2024-05-10T19:00:00" }
        }
        function list(items) {
            return { success: true, message: "ok", data: { items: items,
                     paginate: { hasMore: false, current: 1, total: 1, total_items: items.length } } }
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
        function visibleText(item, text) {
            if (item.visible === false)
                return null
            if ((item instanceof Text || item instanceof TextEdit || item instanceof TextInput) && item.text === text)
                return item
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i) {
                const found = visibleText(kids[i], text)
                if (found)
                    return found
            }
            if (item.contentItem) {
                const found = visibleText(item.contentItem, text)
                if (found)
                    return found
            }
            return null
        }
        // A dialog counts as open once its buttons are laid out: a click before the first frame
        // after opening can land where the row has not placed them yet.
        function openAndLaidOut(dialog) {
            tryVerify(function() { return dialog.opened })
            const pending = [dialog.contentItem]
            while (pending.length > 0) {
                const item = pending.pop()
                verify(waitForItemPolished(item), "laid out")
                for (let i = 0; i < item.children.length; ++i)
                    pending.push(item.children[i])
            }
        }
        function visibleNamed(name) {
            const found = findChild(page, name)
            return found !== null && found.visible
        }

        function init() {
            TestBackend.reset()
            TestBackend.setLanguage("ar")
            WidgetKit.language = "ar"
            ViewTestSession.clearToasts()
        }
        function cleanup() {
            page = null
            Router.goTo("/")
        }

        function test_listShowsNotesAndOpensOne() {
            TestBackend.reply("GET", "/api/v2/notes", 200, list([note(1, "يوم هادئ"), note(2, "ليلة صعبة")]))
            open("/recoveryNotes")
            verify(visibleText(page, "مذكرات التعافي"), "Arabic title")
            const notes = findChild(page, "notesList")
            tryVerify(function() { return notes.visible && notes.count === 2 })
            tryVerify(function() { return visibleText(notes, "ليلة صعبة") !== null })
            verify(visibleText(notes, "الجمعة"), "the day name of the badge")
            compare(TestBackend.requestCount("GET", "/api/v2/notes"), 1)

            tryVerify(function() { return notes.itemAtIndex(1) !== null && notes.itemAtIndex(1).height > 0 })
            waitForRendering(page)
            mouseClick(notes.itemAtIndex(1))
            tryCompare(Router, "location", "/recoveryNote")
            compare(String(Router.top.properties.noteId), "2")
        }

        function test_listEmptyErrorAndTheAddButton() {
            TestBackend.reply("GET", "/api/v2/notes", 200, list([]))
            open("/recoveryNotes")
            tryVerify(function() { return visibleNamed("notesEmpty") })
            verify(!visibleNamed("notesList"))
            mouseClick(findChild(page, "addNoteButton"))
            tryCompare(Router, "location", "/addRecoveryNote")

            // Closing the list page closes its holder: the next visit starts again from page 1.
            Router.goTo("/app-layout")
            page.destroy()
            wait(0)
            TestBackend.reply("GET", "/api/v2/notes", 500, { success: false, message: "الخادم مشغول" })
            open("/recoveryNotes")
            tryVerify(function() { return visibleNamed("notesError") })
            verify(visibleText(page, "الخادم مشغول"))

            // The page opened again loads the list again from its first page.
            TestBackend.reply("GET", "/api/v2/notes", 200, list([note(3, "First", "Text")]))
            Router.goTo("/app-layout")
            page.destroy()
            wait(0)
            open("/recoveryNotes")
            tryVerify(function() { return visibleNamed("notesList") })
            compare(page.cubit.count, 1)
            verify(!visibleNamed("notesError"))
        }

        function test_singleNoteShowsTitleAndContentAndDeletes() {
            TestBackend.setLanguage("en")
            WidgetKit.language = "en"
            TestBackend.reply("GET", "/api/v2/notes/7", 200, { success: true, message: "ok",
                              data: note(7, "A calm day", "I walked after work.") })
            TestBackend.reply("DELETE", "/api/v2/notes/7", 200, { success: true, message: "The note was deleted" })
            Router.goTo("/app-layout")
            Context.pushNamed("/recoveryNotes")
            Context.pushNamed("/recoveryNote", { id: 7 })
            const entry = Router.top
            const component = Qt.createComponent(entry.view)
            page = createTemporaryObject(component, root, { route: entry, noteId: entry.properties.noteId,
                                                            width: root.width, height: root.height })
            tryVerify(function() { return visibleNamed("noteView") })
            verify(visibleText(page, "View Note"))
            verify(visibleText(page, "A calm day"))
            verify(visibleText(page, "I walked after work."))
            verify(visibleText(page, "Edit"))

            mouseClick(findChild(page, "deleteNoteButton"))
            const dialog = page.deleteDialog
            openAndLaidOut(dialog)
            verify(visibleText(dialog.contentItem, "Delete Note"))
            verify(visibleText(dialog.contentItem, "Are you sure you want to delete this note?"))
            mouseClick(findChild(dialog.contentItem, "cancelDeleteButton"))
            tryVerify(function() { return !dialog.visible })
            compare(TestBackend.requestCount("DELETE", "/api/v2/notes/7"), 0)

            mouseClick(findChild(page, "deleteNoteButton"))
            openAndLaidOut(dialog)
            mouseClick(findChild(dialog.contentItem, "confirmDeleteButton"))
            tryCompare(Router, "location", "/recoveryNotes")
            compare(TestBackend.requestCount("DELETE", "/api/v2/notes/7"), 1)
            verify(ViewTestSession.toasts().indexOf("The note was deleted") >= 0)
        }

        // The error with its message; the note opened again is asked for again.
        function test_singleNoteErrorAndTheNoteOpenedAgain() {
            TestBackend.reply("GET", "/api/v2/notes/7", 500, { success: false, message: "الخادم مشغول" })
            open("/recoveryNote", { id: 7 })
            tryVerify(function() { return visibleNamed("noteError") })
            verify(visibleText(page, "الخادم مشغول"))

            TestBackend.reply("GET", "/api/v2/notes/7", 200, { success: true, data: note(7, "يوم هادئ") })
            open("/recoveryNote", { id: 7 })
            tryVerify(function() { return visibleNamed("noteView") })
            compare(findChild(page, "singleNoteTitle").text, "يوم هادئ")
            compare(TestBackend.requestCount("GET", "/api/v2/notes/7"), 2)
        }

        function test_offlineEditAndDeleteOpenNothing() {
            TestBackend.reply("GET", "/api/v2/notes/7", 200, { success: true, data: note(7, "يوم") })
            open("/recoveryNote", { id: 7 })
            tryVerify(function() { return visibleNamed("noteView") })
            TestBackend.setOnline(false)
            mouseClick(findChild(page, "editNoteButton"))
            tryVerify(function() { return ViewTestSession.toasts().indexOf("يجب أن تكون متصلاً بالإنترنت لتتمكن من تعديل المذكرة") >= 0 })
            mouseClick(findChild(page, "deleteNoteButton"))
            tryVerify(function() { return ViewTestSession.toasts().indexOf("يجب أن تكون متصلاً بالإنترنت لتتمكن من حذف المذكرة") >= 0 })
            compare(Router.location, "/recoveryNote")
            verify(!page.deleteDialog.visible)

            TestBackend.setOnline(true)
            mouseClick(findChild(page, "editNoteButton"))
            tryCompare(Router, "location", "/addRecoveryNote")
        }

        function test_formShowsErrorsUnderEmptyFieldsAndSends() {
            TestBackend.setLanguage("en")
            WidgetKit.language = "en"
            TestBackend.reply("POST", "/api/v2/notes", 200, { success: true, message: "The note was added" })
            TestBackend.reply("GET", "/api/v2/notes", 200, list([]))
            Router.goTo("/app-layout")
            Context.pushNamed("/recoveryNotes")
            Context.pushNamed("/addRecoveryNote")
            const entry = Router.top
            page = createTemporaryObject(Qt.createComponent(entry.view), root, { route: entry, width: root.width, height: root.height })
            verify(visibleText(page, "Note Title"))
            verify(visibleText(page, "Note Contents"))
            const send = findChild(page, "sendNoteButton")
            mouseClick(send)
            tryVerify(function() { return visibleText(page, "field required") !== null })
            compare(TestBackend.requestCount("POST", "/api/v2/notes"), 0)

            const titleField = findChild(page, "noteTitleField")
            titleField.textField.forceActiveFocus()
            keyClick(Qt.Key_D); keyClick(Qt.Key_A); keyClick(Qt.Key_Y)
            const area = findChild(page, "noteContentArea")
            area.forceActiveFocus()
            keyClick(Qt.Key_O); keyClick(Qt.Key_K)
            mouseClick(send)
            tryCompare(Router, "location", "/recoveryNotes")
            compare(TestBackend.requestCount("POST", "/api/v2/notes"), 1)
            verify(ViewTestSession.toasts().indexOf("The note was added") >= 0)
        }

        // Regression: a note that could not be sent (the connection lost) stayed in the form
        // without a word. The failure is told and the note stays as typed.
        function test_aNoteThatCannotBeSentSaysWhyAndKeepsItsText() {
            TestBackend.setLanguage("en")
            WidgetKit.language = "en"
            TestBackend.fail("POST", "/api/v2/notes")
            Router.goTo("/app-layout")
            Context.pushNamed("/recoveryNotes")
            Context.pushNamed("/addRecoveryNote")
            const entry = Router.top
            page = createTemporaryObject(Qt.createComponent(entry.view), root, { route: entry, width: root.width, height: root.height })
            findChild(page, "noteTitleField").textField.forceActiveFocus()
            keyClick(Qt.Key_D); keyClick(Qt.Key_A); keyClick(Qt.Key_Y)
            findChild(page, "noteContentArea").forceActiveFocus()
            keyClick(Qt.Key_O); keyClick(Qt.Key_K)
            mouseClick(findChild(page, "sendNoteButton"))
            tryVerify(() => ViewTestSession.toasts().length > 0)
            compare(ViewTestSession.toasts(), ["No internet connection"])
            compare(TestBackend.requestCount("POST", "/api/v2/notes"), 1)
            compare(Router.location, "/addRecoveryNote")
            verify(!page.cubit.sending)
            compare(findChild(page, "noteTitleField").textField.text, "day")
            compare(findChild(page, "noteContentArea").text, "ok")
        }

        function test_leavingAnEditedNoteAsksFirst() {
            Router.goTo("/app-layout")
            Context.pushNamed("/recoveryNotes")
            Context.pushNamed("/addRecoveryNote", note(5, "يوم خامس"))
            const entry = Router.top
            page = createTemporaryObject(Qt.createComponent(entry.view), root, { route: entry, width: root.width, height: root.height })
            verify(visibleText(page, "يوم خامس"), "the title field is filled")
            mouseClick(findChild(page, "backButton"))
            openAndLaidOut(page.leaveDialog)
            verify(visibleText(page.leaveDialog.contentItem, "لديك تغييرات غير محفوظة. هل تريد المغادرة؟"))
            mouseClick(findChild(page.leaveDialog.contentItem, "noButton"))
            tryVerify(function() { return !page.leaveDialog.visible })
            compare(Router.location, "/addRecoveryNote")
            mouseClick(findChild(page, "backButton"))
            openAndLaidOut(page.leaveDialog)
            mouseClick(findChild(page.leaveDialog.contentItem, "yesButton"))
            tryCompare(Router, "location", "/recoveryNotes")
        }
    }
}
