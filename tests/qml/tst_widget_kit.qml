import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import Qt.labs.lottieqt
import TamselTest
import "tap_through.js" as TapThrough

Item {
    id: page
    width: 360
    height: 690

    Component { id: buttonComponent; CustomButton { text: "Send" } }
    Component { id: fieldComponent; AppFormField { title: "Name"; hint: "Your name" } }
    Component {
        id: mirroredFieldComponent
        Item {
            width: 300; height: 80
            LayoutMirroring.enabled: !WidgetKit.isEnglish
            LayoutMirroring.childrenInherit: true
            property alias field: inner
            AppFormField { id: inner; hint: "اسمك" }
        }
    }
    Component { id: errorComponent; ErrorContainer { message: "Server error" } }
    Component { id: noDataComponent; NoDataWidget {} }
    Component { id: expandableComponent; ExpandableTextWidget { width: 200; maxLines: 2 } }
    Component { id: linkComponent; LinkifiedTextWidget { width: 300 } }
    Component { id: badgeComponent; AdminBadge {} }
    Component { id: avatarComponent; PostUserImage {} }
    Component { id: dialogComponent; ConfirmBackDialog { message: "Leave?" } }
    Component { id: toastComponent; ToastHost {} }
    Component { id: lottieComponent; AppLottie { width: 44; height: 44; source: "qrc:/assets/lottie/support.json" } }
    Component {
        id: messageComponent
        MessageWidget { LayoutMirroring.enabled: !WidgetKit.isEnglish; LayoutMirroring.childrenInherit: true }
    }

    // A wrapped child with a tap of its own, left to right or mirrored (right to left).
    Component {
        id: dragComponent
        Item {
            id: host
            width: 300; height: 60
            property bool mirrored: false
            property int actions: 0
            property int taps: 0
            property int childTaps: 0
            property alias drag: swipe
            property alias child: face
            LayoutMirroring.enabled: mirrored
            LayoutMirroring.childrenInherit: true
            DragWidget {
                id: swipe
                anchors.fill: parent
                onAction: host.actions++
                onTap: host.taps++
                Rectangle {
                    id: face
                    width: 300; height: 60
                    color: "teal"
                    MouseArea { anchors.fill: parent; onClicked: host.childTaps++ }
                }
            }
        }
    }
    Component {
        id: roundedComponent
        RoundedIconButton { width: 160; height: 40; icon: "qrc:/assets/icons/videos.svg"; label: "Videos" }
    }
    Component {
        id: menuEntriesComponent
        Column {
            property alias anchorEntry: anchorEntry
            property alias customEntry: customEntry
            AnchorMenuButton { id: anchorEntry; icon: "qrc:/assets/icons/ban.svg"; label: "Permanent Ban" }
            CustomMenuButton { id: customEntry; icon: "qrc:/assets/icons/download.svg"; label: "Download Book" }
        }
    }
    Component { id: shimmerListComponent; ShimmerList { width: 300; itemHeight: 40 } }
    Component { id: backButtonComponent; DefaultBackButton {} }
    Component { id: loadingComponent; Item { width: 200; height: 200; AppLoading {} } }
    Component { id: noDataAnimationComponent; NoDataAnimationWidget { width: 300 } }
    Component { id: noCommentsComponent; NoCommentsWidget { width: 300 } }
    Component { id: successComponent; SuccessPage { width: 360; height: 690; title: "Done"; message: "All set" } }

    // The kit's buttons, and a modal sheet over them all.
    Component {
        id: coveredButtonsComponent
        Item {
            id: covered
            property int taps: 0
            readonly property alias sheet: sheet
            width: 360
            height: 400
            Column {
                width: parent.width
                spacing: 8
                RoundedIconButton { objectName: "rounded"; width: 200; height: 40; icon: "qrc:/assets/icons/videos.svg"; label: "Videos"; onTap: covered.taps++ }
                CustomButton { objectName: "custom"; width: 200; text: "Send"; onTap: covered.taps++ }
                LinkButton { objectName: "link"; text: "Forgot password"; onClicked: covered.taps++ }
                AnchorMenuButton { objectName: "anchorEntry"; width: 200; icon: "qrc:/assets/icons/ban.svg"; label: "Permanent Ban"; onTap: covered.taps++ }
                CustomMenuButton { objectName: "customEntry"; width: 200; icon: "qrc:/assets/icons/download.svg"; label: "Download Book"; onTap: covered.taps++ }
                UnderlineTabBar { objectName: "tabs"; width: 300; height: 44; tabs: ["Home", "Playlists"]; onSelected: covered.taps++ }
            }
            Popup {
                id: sheet
                modal: true
                width: covered.width
                height: covered.height
                contentItem: Item {}
            }
        }
    }

    SignalSpy { id: spy }
    RegularExpressionValidator { id: digitsOnly; regularExpression: /[0-9]*/ }

    TestCase {
        id: kitTest
        name: "WidgetKit"
        when: windowShown

        // The kit's texts come from the catalogue in the session's language, which the kit's own
        // language (its directions) follows.
        function init() { TestBackend.setLanguage("en"); Theme.darkMode = false; Theme.primaryColorIndex = 0 }
        function cleanupTestCase() { TestBackend.setLanguage("ar") }

        function findText(item, text) {
            if (item instanceof Text && item.text === text && item.visible)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findText(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        function test_buttonTapsOnlyWhenEnabledAndIdle() {
            const button = createTemporaryObject(buttonComponent, page, { width: 200 })
            spy.clear(); spy.signalName = ""; spy.target = button; spy.signalName = "tap"
            verify(findText(button, "Send"))
            mouseClick(button)
            compare(spy.count, 1)
            compare(button.color, Theme.primaryColor)

            button.isEnabled = false
            compare(button.color, "#9e9e9e")
            mouseClick(button)
            compare(spy.count, 1)

            button.isEnabled = true
            button.isLoading = true
            verify(!findText(button, "Send"))
            mouseClick(button)
            compare(spy.count, 1)
        }

        function test_formFieldShowsRequiredError() {
            const field = createTemporaryObject(fieldComponent, page)
            verify(findText(field, "Name"))
            verify(!field.validate())
            verify(findText(field, "Required Field"))

            field.text = "Sara"
            verify(field.validate())
            verify(!findText(field, "Required Field"))

            field.text = ""
            field.isOptional = true
            verify(field.validate())

            field.validator = (value) => value.length < 3 ? "Too short" : ""
            field.text = "ab"
            verify(!field.validate())
            verify(findText(field, "Too short"))
        }

        // The title at 14 and weight 500 with 8 under it, the error's outline of radius 10 in
        // the error colour, a field that starts with its initial value, filters what is typed,
        // and grows from its fewest lines to its most.
        function test_formFieldDrawsAsTheKitSays() {
            const field = createTemporaryObject(fieldComponent, page, { initialValue: "Sara" })
            compare(field.text, "Sara")
            const title = findChild(field, "fieldTitle")
            compare(title.font.pixelSize, Theme.font(14, 500).pixelSize)
            compare(title.font.weight, Theme.font(14, 500).weight)
            compare(title.bottomPadding, ScreenUtil.h(8))
            const outline = findChild(field, "errorBorder")
            verify(!outline.visible)
            field.text = ""
            verify(!field.validate())
            verify(outline.visible)
            compare(outline.radius, 10)
            compare(outline.border.color, "#c30000")

            field.inputFormatters = digitsOnly
            field.text = ""
            field.textField.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_4)
            compare(field.text, "4")

            const lines = createTemporaryObject(fieldComponent, page, { minLines: 2, maxLines: 4, isOptional: true })
            const oneLine = createTemporaryObject(fieldComponent, page)
            const box = (f) => findChild(f, "errorBorder").parent
            verify(box(lines).height > box(oneLine).height + 12, "two lines at least")
            const atFewest = box(lines).height
            lines.text = "one\ntwo\nthree\nfour\nfive\nsix"
            tryVerify(() => box(lines).height > atFewest * 1.5, 2000, "it grows")
            const atMost = box(lines).height
            lines.text = lines.text + "\nseven"
            wait(50)
            compare(box(lines).height, atMost, "and stops at its most lines")
            verify(lines.validate(), "an empty optional field passes; a filled one too")
        }

        // On an Arabic page an empty field put its cursor, and a number typed into it, at the
        // left edge, under a hint on the right: the input follows the page's reading edge.
        function test_formFieldInputStartsAtTheReadingEdge() {
            const cases = [
                { language: "ar", text: "", edge: TextInput.AlignRight },
                { language: "ar", text: "3", edge: TextInput.AlignRight },
                { language: "en", text: "", edge: TextInput.AlignLeft },
                { language: "en", text: "3", edge: TextInput.AlignLeft },
            ]
            for (const c of cases) {
                WidgetKit.language = c.language
                const holder = createTemporaryObject(mirroredFieldComponent, page)
                holder.field.text = c.text
                compare(holder.field.textField.effectiveHorizontalAlignment, c.edge, c.language + " \"" + c.text + "\"")
            }
        }

        function test_errorAndEmptyViews() {
            const error = createTemporaryObject(errorComponent, page)
            verify(findText(error, "Server error"))

            const empty = createTemporaryObject(noDataComponent, page)
            verify(findText(empty, "No Data"))
            TestBackend.setLanguage("ar")
            verify(findText(empty, "لا يوجد بيانات"))
        }

        // The error view: the error picture (128 square), 16 below it the message centred, 16
        // of padding around both, and nothing to press.
        function test_errorContainerIsThePictureAboveTheMessage() {
            const view = createTemporaryObject(errorComponent, page)
            const picture = findChild(view, "errorPicture")
            const message = findChild(view, "errorMessage")
            // Scaled sizes: 128 × 128, 16 of space, 16 of padding.
            compare(picture.width, ScreenUtil.w(128))
            compare(picture.height, ScreenUtil.h(128))
            verify(String(picture.source).endsWith("assets/icons/error.svg"))
            compare(message.y, picture.y + picture.height + ScreenUtil.h(16))
            compare(message.horizontalAlignment, Text.AlignHCenter)
            compare(message.width, view.width - 2 * ScreenUtil.w(16))
            compare(view.implicitHeight, ScreenUtil.h(128) + ScreenUtil.h(16) + message.implicitHeight + 2 * ScreenUtil.h(16))
            verify(!findText(view, "Retry"))
        }

        // The error view shows its message as it is: an empty one leaves the text empty.
        function test_errorViewShowsItsMessageAsItIs() {
            const view = createTemporaryObject(errorComponent, page, {message: ""})
            compare(findChild(view, "errorMessage").text, "")
            verify(!findText(view, "Something went wrong"))
            view.message = "Server down"
            compare(findChild(view, "errorMessage").text, "Server down")
        }

        // Regression: the animation item takes the size its file declares (200 x 200), so a
        // 44-point icon in the home bar drew far outside its box.
        function test_animationFitsItsBox() {
            const lottie = createTemporaryObject(lottieComponent, page)
            tryVerify(() => lottie.status === LottieAnimation.Ready)
            const drawn = lottie.children[0]
            const box = drawn.mapToItem(lottie, 0, 0, drawn.width, drawn.height)
            verify(box.width > 40 && box.width <= 44.01, "drawn width " + box.width)
            verify(box.height > 40 && box.height <= 44.01, "drawn height " + box.height)
            verify(box.x >= -0.01 && box.y >= -0.01, "drawn inside the box")
        }

        function test_expandableTextOpensOnPress() {
            const longText = "word ".repeat(120)
            const text = createTemporaryObject(expandableComponent, page, { text: longText })
            const more = findText(text, "...Show More")
            verify(more)
            const collapsed = text.height
            mouseClick(more)
            verify(text.expanded)
            verify(findText(text, "...Show Less"))
            tryVerify(() => text.height > collapsed)

            const shortText = createTemporaryObject(expandableComponent, page, { text: "short" })
            verify(!findText(shortText, "...Show More"))
        }

        // Addresses are links; a hashtag stays plain text.
        function test_linkifiedTextExposesLinksAndLeavesHashtagsPlain() {
            const text = createTemporaryObject(linkComponent, page,
                                               { text: "<b>x</b> https://tamsel.app and #صبر" })
            compare(text.links.length, 1)
            compare(text.links[0].href, "https://tamsel.app")
            verify(text.html.indexOf("#صبر") >= 0)
            verify(text.html.indexOf("hashtag:") < 0)
            verify(text.html.indexOf("&lt;b&gt;") >= 0)
            verify(text.html.indexOf("<b>") < 0)
        }

        function test_adminBadgeTitles() {
            const badge = createTemporaryObject(badgeComponent, page)
            compare(badge.title, "Admin")
            WidgetKit.language = "ar"
            badge.isMale = false
            compare(badge.title, "مشرفة")
            badge.isBadged = true
            badge.badgeName = "Guide"
            compare(badge.title, "Guide")
        }

        function test_avatarPlaceholderWithoutAddress() {
            const avatar = createTemporaryObject(avatarComponent, page)
            verify(avatar.showsPlaceholder)
            const placeholder = findChild(avatar, "placeholder")
            verify(placeholder.visible)
            tryCompare(placeholder, "status", Image.Ready)
        }

        function test_confirmDialogAnswers() {
            const dialog = createTemporaryObject(dialogComponent, page)
            spy.clear(); spy.signalName = ""; spy.target = dialog; spy.signalName = "answered"
            dialog.open()
            tryCompare(dialog, "opened", true)
            mouseClick(findChild(dialog.contentItem, "yesButton"))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], true)
            tryCompare(dialog, "visible", false)
            dialog.open()
            tryCompare(dialog, "opened", true)
            const no = findChild(dialog.contentItem, "noButton")
            // The row lays its buttons out again once the reopened dialog has its width.
            tryVerify(function() { return !isPolishScheduled(no.parent) }, 2000)
            mouseClick(no)
            compare(spy.signalArguments[1][0], false)
        }

        function test_toastHostShowsQueue() {
            const host = createTemporaryObject(toastComponent, page,
                { model: [{ message: "Saved", state: ToastStates.Success }, { message: "Failed", state: ToastStates.Error }] })
            const saved = findText(host, "Saved")
            verify(saved)
            compare(saved.parent.color, "#4caf50")
            compare(findText(host, "Failed").parent.color, "#f44336")
        }

        function test_tipCardShowsTitlePictureAndPlainMessage() {
            const card = createTemporaryObject(messageComponent, page, { message: "<b>Walk</b> after dinner" })
            verify(findText(card, "Did you know ?"))
            const text = findChild(card, "messageText")
            compare(text.text, "<b>Walk</b> after dinner")
            compare(text.textFormat, Text.PlainText)
            const picture = findChild(card, "messagePicture")
            tryCompare(picture, "status", Image.Ready)
            compare(picture.width, 80)
            const face = findChild(card, "messageFace")
            compare(face.color, "#fff9b2")
            compare(face.x, 2) // the primary-coloured bar on the leading (left) side

            TestBackend.setLanguage("ar")
            verify(findText(card, "هل تعلم ؟"))
            compare(face.x, 0) // now on the right
            compare(face.width, findChild(card, "messageCard").width - 2)
        }

        // Swipe to act, as a finger meets it: the child follows a drag towards the trailing
        // side, at most 100 away, and comes back; only a drag that ends beyond 30 that way runs
        // the action; a tap is the widget's and still reaches the child.
        function test_dragWidgetFollowsUpTo100AndActsBeyond30_data() {
            const rows = []
            for (const mirrored of [false, true]) {
                const side = mirrored ? ", right to left" : ""
                rows.push({ tag: "31" + side, mirrored: mirrored, towardsTrailing: 31, shift: 31, acts: true })
                rows.push({ tag: "30" + side, mirrored: mirrored, towardsTrailing: 30, shift: 30, acts: false })
                rows.push({ tag: "150" + side, mirrored: mirrored, towardsTrailing: 150, shift: 100, acts: true })
                rows.push({ tag: "the other way" + side, mirrored: mirrored, towardsTrailing: -80, shift: 0, acts: false })
            }
            return rows
        }
        function test_dragWidgetFollowsUpTo100AndActsBeyond30(data) {
            const host = createTemporaryObject(dragComponent, page, { mirrored: data.mirrored })
            waitForRendering(host)
            const side = data.mirrored ? -1 : 1
            const step = Math.sign(data.towardsTrailing) * side
            mousePress(host, 150, 30)
            for (let moved = 4; moved < Math.abs(data.towardsTrailing); moved += 4)
                mouseMove(host, 150 + step * moved, 30)
            mouseMove(host, 150 + side * data.towardsTrailing, 30)
            compare(host.child.mapToItem(host, 0, 0).x, side * data.shift, "where the child stands")
            mouseRelease(host, 150 + side * data.towardsTrailing, 30)
            compare(host.actions, data.acts ? 1 : 0)
            compare(host.child.mapToItem(host, 0, 0).x, 0, "back in its place")
            compare(host.taps + host.childTaps, 0, "a drag is not a tap")
        }

        function test_dragWidgetLetsATapThrough() {
            const host = createTemporaryObject(dragComponent, page)
            waitForRendering(host)
            mouseClick(host, 150, 30)
            compare(host.taps, 1)
            compare(host.childTaps, 1)
            compare(host.actions, 0)
        }

        // The rounded button: an outlined box (radius 12, border 2) with a 22 × 22 icon and the
        // label, which a screen reader reads and a tap or its press action runs.
        function test_roundedIconButtonShowsItsIconAndLabelAndTaps() {
            const button = createTemporaryObject(roundedComponent, page)
            spy.clear(); spy.signalName = ""; spy.target = button; spy.signalName = "tap"
            verify(findText(button, "Videos"))
            compare(button.radius, ScreenUtil.r(12))
            compare(button.border.width, 2)
            const icon = findChild(button, "roundedButtonIcon")
            compare(icon.width, ScreenUtil.w(22))
            compare(icon.height, ScreenUtil.h(22))
            compare(button.Accessible.name, "Videos")
            mouseClick(button)
            compare(spy.count, 1)
        }

        // Regression: the rounded button took its tap with a tap handler, which a modal sheet
        // over it did not stop. No button of the kit hears a tap on a sheet over it.
        function test_aTapOnASheetReachesNoKitButtonUnderIt() {
            const covered = createTemporaryObject(coveredButtonsComponent, page)
            covered.sheet.open()
            tryVerify(() => covered.sheet.opened)
            const sheet = covered.sheet.contentItem
            for (const name of ["rounded", "custom", "link", "anchorEntry", "customEntry", "underlineTab0"]) {
                const button = findChild(covered, name)
                const at = sheet.mapFromItem(button, button.width / 4, button.height / 2)
                TapThrough.tapOver(kitTest, sheet, covered, name, { at: at })
            }
            compare(covered.taps, 0)
            covered.sheet.close()
        }

        // The two menu entries: the anchored one draws its icon bare (20), the other in a
        // rounded box (18); both show and speak their label and run their tap.
        function test_menuEntriesShowTheirIconAndLabel() {
            const entries = createTemporaryObject(menuEntriesComponent, page)
            const cases = [[entries.anchorEntry, "Permanent Ban", 20], [entries.customEntry, "Download Book", 18]]
            for (const [entry, label, iconSize] of cases) {
                verify(findText(entry, label), label)
                compare(entry.Accessible.name, label)
                const icon = findChild(entry, "svgImage").parent
                compare(icon.width, iconSize, label)
                spy.clear(); spy.signalName = ""; spy.target = entry; spy.signalName = "tap"
                mouseClick(entry)
                compare(spy.count, 1, label)
            }
        }

        // A list's placeholder: four shimmering rows 10 apart, standing still; across, four
        // cards side by side.
        function test_shimmerListShowsFourRowsTenApart() {
            const list = createTemporaryObject(shimmerListComponent, page)
            const rows = findChild(list, "shimmerRows")
            compare(rows.children.length, 5) // four rows and their repeater
            const first = rows.children[0]
            const second = rows.children[1]
            compare(second.y - (first.y + first.height), ScreenUtil.h(10))
            compare(first.width, 300)
            compare(list.implicitHeight, 4 * 40 + 3 * ScreenUtil.h(10))
            verify(!(list instanceof Flickable))
            list.orientation = ListView.Horizontal
            list.itemWidth = 60
            tryVerify(() => !isPolishScheduled(rows))
            compare(first.width, 60)
            compare(second.x - (first.x + first.width), 10)
            compare(second.y, first.y)
            compare(list.implicitWidth, 4 * 60 + 3 * 10)
        }

        // A picture 120 high above its text: the kit's empty views with an animation.
        function test_emptyViewsWithAnAnimation() {
            const cases = [
                { component: noDataAnimationComponent, en: "No Data", ar: "لا يوجد بيانات", file: "empty_posts.json" },
                { component: noCommentsComponent, en: "No Comments", ar: "لا يوجد تعليقات", file: "no_comments.json" },
            ]
            for (const c of cases) {
                TestBackend.setLanguage("en")
                const view = createTemporaryObject(c.component, page)
                if (c.component === noDataAnimationComponent)
                    view.animation = "qrc:/assets/lottie/" + c.file
                const picture = findChild(view, "emptyAnimation")
                tryVerify(() => picture.status === LottieAnimation.Ready, 2000, c.file)
                compare(picture.height, ScreenUtil.h(120))
                verify(String(picture.source).endsWith(c.file), c.file)
                const text = findText(view, c.en)
                verify(text, c.en)
                compare(text.horizontalAlignment, Text.AlignHCenter)
                verify(text.mapToItem(view, 0, 0).y >= picture.mapToItem(view, 0, 0).y + 120, "the text is under the picture")
                compare(view.implicitHeight, findChild(view, "emptyText").parent.implicitHeight + 2 * ScreenUtil.h(20))
                TestBackend.setLanguage("ar")
                verify(findText(view, c.ar), c.ar)
            }
        }

        // The kit's animations are files the player reads: the loading mark loops for as long
        // as it is shown, 80 wide and 100 high; the success page shows its animation 192 wide
        // with 32 around it.
        function test_kitAnimationsLoad() {
            const holder = createTemporaryObject(loadingComponent, page)
            const loading = findChild(holder, "loadingAnimation")
            tryVerify(() => loading.status === LottieAnimation.Ready)
            compare(loading.width, ScreenUtil.h(80))
            compare(loading.height, ScreenUtil.h(100))
            const player = findChild(loading, "lottieAnimation")
            compare(player.loops, LottieAnimation.Infinite)
            tryVerify(() => loading.running)

            const success = createTemporaryObject(successComponent, page)
            const animation = findChild(success, "successAnimation")
            tryVerify(() => animation.status === LottieAnimation.Ready)
            const drawn = findChild(animation, "lottieAnimation")
            const box = drawn.mapToItem(animation.parent, 0, 0, drawn.width, drawn.height)
            // 192 × 192 with 32 of padding, scaled; the animation keeps its proportions inside.
            compare([animation.width, animation.height], [ScreenUtil.w(192), ScreenUtil.h(192)])
            verify(Math.abs(animation.x - ScreenUtil.w(32)) <= 1 && Math.abs(animation.y - ScreenUtil.h(32)) <= 1)
            verify(box.width <= animation.width + 0.5 && box.height <= animation.height + 0.5)
            compare(animation.parent.height, ScreenUtil.h(192) + 2 * ScreenUtil.h(32))
            verify(findText(success, "Done") && findText(success, "All set"))
        }

        // The back button closes the route; told to go home, it first shows the main layout's
        // Home, so that the person lands there.
        function test_backButtonGoesHomeThenCloses() {
            Router.goTo("/app-layout")
            const layout = Router.top.holder("layoutCubit")
            for (const goHome of [false, true]) {
                layout.changeBottomNavBarIndex(3)
                Context.pushNamed("/languages")
                compare(Router.depth, 2)
                const button = createTemporaryObject(backButtonComponent, page, { goHome: goHome })
                mouseClick(button)
                compare(Router.depth, 1, "closed")
                compare(Router.top.path, "/app-layout")
                compare(layout.currentIndex, goHome ? 0 : 3, goHome ? "went home" : "stayed on its tab")
            }
            layout.changeBottomNavBarIndex(0)
            Router.goTo("/")
        }

        function test_themeSwitchesAtRunTime() {
            Theme.setPrimaryColor(2)
            tryCompare(Theme, "primaryColor", "#e9a81b")
            compare(Theme.colors.primaryTint, "#ffefcc")
            Theme.setDarkMode(true)
            compare(Theme.materialTheme, 1)
            tryCompare(Theme, "scaffoldBackground", "#0f1c24")
            compare(Theme.colorScheme.primary, "#ffffff")
            compare(Theme.textTheme.bodyMedium.font.family, "Almarai")
        }
    }
}
