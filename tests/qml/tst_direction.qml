import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest
import "route_samples.js" as RouteSamples
import "../tools/render_pages/sample_data.js" as SampleData

// Each page drawn in Arabic is its English picture mirrored: the page is opened with the
// renderer's sample answers in both languages, and where its main pieces stand is compared
// with the English places turned about the middle (a row laid out left to right, a field or a
// heading stuck at the left in Arabic fails). Coarse on purpose: the two languages' texts
// differ in width, so only leading edges and the order of a row are compared.
Item {
    id: root
    width: 360
    height: 690
    LayoutMirroring.enabled: Localization.rightToLeft
    LayoutMirroring.childrenInherit: true

    TestCase {
        id: tc
        name: "Direction"
        when: windowShown

        property var page: null
        readonly property real slack: 6

        function initTestCase() {
            // As the application's window: the popups take the language's direction too.
            const overlay = root.Window.window.Overlay.overlay
            overlay.LayoutMirroring.enabled = Qt.binding(() => Localization.rightToLeft)
            overlay.LayoutMirroring.childrenInherit = true
        }
        function cleanup() {
            if (page)
                page.destroy()
            page = null
            Router.goTo("/")
            WidgetKit.language = "ar"
        }

        function open(path, language) {
            if (page)
                page.destroy()
            page = null
            Router.goTo("/")
            SampleData.install(TestBackend, language, "content", ViewTestSession.appVersion())
            ViewTestSession.reset()
            if (SampleData.asAdministrator.indexOf(path) >= 0)
                ViewTestSession.setAdministrator(true)
            ViewTestSession.setCounter(SampleData.counterDays(path), 31)
            WidgetKit.language = language
            const sample = RouteSamples.samples[path] || {}
            if (sample.feedFirst) {
                Router.goTo("/forum")
                Router.top.holder("forumCubit").open()
            }
            Router.goTo(path + (sample.query || ""), sample.extra)
            const entry = Router.top
            compare(entry.path, path)
            const component = Qt.createComponent(entry.view)
            verify(component.status === Component.Ready, component.errorString())
            page = component.createObject(root, Object.assign({ route: entry, width: root.width, height: root.height },
                                                             entry.properties))
            verify(page !== null)
            return page
        }

        // Every visible item of `from` (or the overlay) with the object name, in tree order.
        function named(name, from) {
            const found = []
            const walk = item => {
                if (!item || !item.visible)
                    return
                if (item.objectName === name)
                    found.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(from || page)
            if (!from)
                walk(root.Window.window.Overlay.overlay)
            return found
        }
        // Where an item stands in the window, as [left, right].
        function box(item) {
            const p = item.mapToItem(null, 0, 0)
            return [p.x, p.x + item.width]
        }
        // Where an empty field's caret stands: its text starts there.
        function caret(field) {
            const p = field.mapToItem(null, field.cursorRectangle.x, 0)
            return [p.x, p.x + 1]
        }
        function layout(path, language, measure) {
            open(path, language)
            let result = null
            tryVerify(() => { result = measure(); return result !== null }, 3000,
                      path + " (" + language + ") never showed what is measured")
            return result
        }

        // The leading edge: the left one in English, the right one in Arabic, at the same
        // distance from the window's side.
        function compareLeading(what, english, arabic) {
            const width = root.Window.window.width
            const englishStart = english[0]
            const arabicStart = width - arabic[1]
            verify(Math.abs(englishStart - arabicStart) <= slack,
                   what + ": in Arabic it starts " + arabicStart.toFixed(1) + " from the right, in English "
                   + englishStart.toFixed(1) + " from the left (Arabic box " + arabic + ", English box " + english + ")")
        }
        // A row's pieces in reverse order in Arabic.
        function compareOrder(what, english, arabic) {
            compare(arabic.length, english.length, what + ": as many pieces in both languages")
            for (let i = 1; i < english.length; ++i) {
                verify(english[i][0] > english[i - 1][0], what + ": English piece " + i + " follows to the right")
                verify(arabic[i][1] < arabic[i - 1][1], what + ": Arabic piece " + i + " should follow to the left")
            }
        }

        function firstOf(name) {
            const list = named(name)
            return list.length > 0 ? list[0] : null
        }
        function boxOf(name) {
            const item = firstOf(name)
            return item && item.width > 0 ? box(item) : null
        }

        function test_pieces_start_at_the_reading_edge_data() {
            return [
                { tag: "composer body", path: "/create-post", measure: () => {
                    const field = firstOf("postBody"); return field ? caret(field) : null } },
                { tag: "comment field placeholder", path: "/single-post", measure: () => {
                    const field = firstOf("commentField"); return field ? caret(field) : null } },
                { tag: "statistics card", path: "/war-statistics", measure: () => boxOf("statisticRow") },
                { tag: "statistics value", path: "/war-statistics", measure: () => boxOf("statisticValue") },
                { tag: "battle card header", path: "/battle", measure: () => boxOf("tourHeader") },
                { tag: "additional challenges heading", path: "/challenges", measure: () => boxOf("additionalHeader") },
                { tag: "hashtag header", path: "/hashtag-promises", measure: () => boxOf("hashtagTitle") },
                { tag: "report role chip", path: "/reports", measure: () => boxOf("roleChip") },
                { tag: "verification card author", path: "/female-verification-requests", measure: () => boxOf("requestAuthor") },
                { tag: "pending promise author", path: "/promises-admin", measure: () => boxOf("authorName") },
            ]
        }
        function test_pieces_start_at_the_reading_edge(data) {
            const english = layout(data.path, "en", data.measure)
            const arabic = layout(data.path, "ar", data.measure)
            compareLeading(data.tag, english, arabic)
        }

        function test_rows_run_in_the_reading_direction_data() {
            const children = name => () => {
                const row = firstOf(name)
                if (!row)
                    return null
                const pieces = []
                for (let i = 0; i < row.children.length; ++i)
                    if (row.children[i].visible && row.children[i].width > 0)
                        pieces.push(box(row.children[i]))
                return pieces.length > 1 ? pieces : null
            }
            return [
                { tag: "composer category chips", path: "/create-post", measure: () => {
                    const chips = named("categoryChips")
                    if (chips.length === 0)
                        return null
                    const list = chips[0]
                    const pieces = []
                    for (let i = 0; i < list.count; ++i) {
                        const chip = list.itemAtIndex(i)
                        if (chip)
                            pieces.push(box(chip))
                    }
                    // Every chip made: the list makes its rows over a few frames.
                    return pieces.length > 2 && pieces.length === list.count ? pieces : null
                } },
                { tag: "statistics card", path: "/war-statistics", measure: children("statisticRow") },
                { tag: "battle card header", path: "/battle", measure: children("tourHeader") },
            ]
        }
        function test_rows_run_in_the_reading_direction(data) {
            const english = layout(data.path, "en", data.measure)
            const arabic = layout(data.path, "ar", data.measure)
            compareOrder(data.tag, english, arabic)
            compareLeading(data.tag + ", first piece", english[0], arabic[0])
        }

        // A member's text keeps its own direction in either page: an English post in the
        // Arabic feed starts at the left with its full stop at its end, an Arabic one at the right.
        Component {
            id: postTextComponent
            PostText { width: 300 }
        }
        function test_member_text_aligns_by_its_first_strong_character_data() {
            return [
                { tag: "english post, arabic page", language: "ar", text: "I made it. Day 12!", alignment: Text.AlignLeft },
                { tag: "arabic post, arabic page", language: "ar", text: "نجحت. اليوم 12!", alignment: Text.AlignRight },
                { tag: "arabic post, english page", language: "en", text: "نجحت. اليوم 12!", alignment: Text.AlignRight },
                { tag: "number first, then arabic", language: "en", text: "12 يوم بلا زلات.", alignment: Text.AlignRight },
                { tag: "english post, english page", language: "en", text: "I made it.", alignment: Text.AlignLeft },
            ]
        }
        function test_member_text_aligns_by_its_first_strong_character(data) {
            WidgetKit.language = data.language
            const text = createTemporaryObject(postTextComponent, root, { text: data.text })
            verify(text !== null)
            const label = findChild(text, "postText")
            compare(label.effectiveHorizontalAlignment, data.alignment)
        }

        // Where the item has ink, in window coordinates: the columns, in its middle band, whose
        // colour is not the one at its left edge. Read off the whole window: a grab of the item
        // alone misses the offset of a sheet in the overlay and shows what lies under it.
        function ink(item) {
            const picture = grabImage(root.Window.window.contentItem)
            const p = item.mapToItem(null, 0, 0)
            const left = Math.round(p.x)
            const top = Math.round(p.y)
            const width = Math.min(Math.round(item.width), picture.width - left)
            const height = Math.min(Math.round(item.height), picture.height - top)
            const background = picture.pixel(left + 1, top + Math.floor(height / 2))
            const differs = c => Math.abs(c.r - background.r) + Math.abs(c.g - background.g) + Math.abs(c.b - background.b) > 0.3
            let first = -1
            let last = -1
            for (let x = 0; x < width; ++x) {
                for (let y = Math.floor(height * 0.3); y < height * 0.7; y += 2) {
                    if (differs(picture.pixel(left + x, top + y))) {
                        if (first < 0)
                            first = x
                        last = x
                        break
                    }
                }
            }
            if (first < 0)
                return null
            return [left + first, left + last + 1]
        }

        // The country picker is a sheet over the page: its rows read from the right in Arabic.
        function test_country_picker_rows_start_at_the_reading_edge() {
            const measure = () => {
                const sheet = findChild(page, "countrySheet")
                if (!sheet)
                    return null
                if (!sheet.opened) {
                    sheet.open()
                    return null
                }
                const list = findChild(sheet.contentItem, "countryList")
                const row = list ? list.itemAtIndex(0) : null
                return row && row.width > 0 ? ink(row) : null
            }
            const english = layout("/users-questions", "en", measure)
            const arabic = layout("/users-questions", "ar", measure)
            compareLeading("country row", english, arabic)
        }
    }
}
