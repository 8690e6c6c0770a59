import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.lottieqt
import Tamsel
import TamselTest

// The tribes' and the promises' drawn pictures: every file loads as what it is (a picture,
// an animated GIF, a Lottie animation), and the war walk-through shows each of its own.
Item {
    id: root
    width: 360
    height: 690
    LayoutMirroring.enabled: Localization.rightToLeft
    LayoutMirroring.childrenInherit: true

    Component { id: stillComponent; Image { sourceSize: Qt.size(48, 48) } }
    Component { id: gifComponent; AnimatedImage { playing: false } }
    Component { id: lottieComponent; LottieAnimation { autoPlay: false } }

    TestCase {
        id: tc
        name: "TribePictures"
        when: windowShown

        property var page: null

        function open(path) {
            Router.goTo("/app-layout")
            Router.goTo(path)
            const entry = Router.top
            compare(entry.path, path)
            const component = Qt.createComponent(entry.view)
            verify(component.status === Component.Ready, component.errorString())
            page = createTemporaryObject(component, root, Object.assign({ route: entry, width: root.width, height: root.height },
                                                                         entry.properties))
            verify(page !== null)
            return page
        }
        function cleanup() {
            page = null
            Router.goTo("/")
        }
        // Every picture named under `item` by objectName has loaded (an Image, an AnimatedImage,
        // an AppSVGImage's inner image or an AppLottie's animation).
        function verifyLoaded(item, names) {
            for (const name of names) {
                const found = findChild(item, name)
                verify(found !== null, name + " is shown")
                const inner = findChild(found, "svgImage") || findChild(found, "lottieAnimation") || found
                const ready = inner instanceof LottieAnimation ? LottieAnimation.Ready : Image.Ready
                tryVerify(() => inner.status === ready, 3000, name + " loads")
            }
        }

        function test_everyFileLoads_data() {
            const still = ["icons/crown.svg", "icons/group_png.png", "icons/right_arrow.png", "icons/yellow_cup.svg",
                           "images/tribe_header_bg.png", "icons/arrow_left.svg", "icons/arrow_right.svg",
                           "icons/check_mark.png", "icons/gold_star.png", "icons/small_arrow_up.svg", "icons/swords_svg.svg",
                           "icons/versus.png", "images/battle_score.png", "images/battle_score_bg.png", "images/left_sword.png",
                           "images/right_word.png", "images/rows_bg.svg", "images/vs_tribes.png", "images/winner.png",
                           "icons/tribe_pin.png", "icons/copy.svg", "icons/pause.svg", "icons/play_voice.svg",
                           "icons/like.svg", "icons/more_options.svg", "icons/hashtag_icon.svg",
                           "images/create_promise_success.svg", "images/empty_pending_promises.svg"]
            return still.map(f => ({ tag: f, file: f, kind: stillComponent }))
                .concat(["gifs/search_loading.gif", "gifs/swords.gif"].map(f => ({ tag: f, file: f, kind: gifComponent })))
                .concat(["lottie/timer_animation.json", "lottie/cup.json"].map(f => ({ tag: f, file: f, kind: lottieComponent })))
        }
        function test_everyFileLoads(data) {
            const shown = createTemporaryObject(data.kind, root, { source: "qrc:/assets/" + data.file })
            verify(shown !== null)
            const ready = data.kind === lottieComponent ? LottieAnimation.Ready : Image.Ready
            tryVerify(() => shown.status === ready, 3000)
            if (data.kind === gifComponent)
                verify(shown.frameCount > 1, "an animation")
            else if (data.kind === stillComponent)
                verify(shown.implicitWidth > 0 && shown.implicitHeight > 0)
        }

        function test_theDirectoryShowsItsPictures() {
            TestBackend.reply("GET", "/api/fetch-tribes", 200, { status: true, message: "", data: { user_tribe: null, tribes: [
                { id: "11", name: "Morning Knights", icon: "", current_tribe_members_count: "3", member_count: "12",
                  total_cups: 900, invitation_type: "1" } ] } })
            open("/tribes")
            tryVerify(() => findChild(page, "tribesBody").visible)
            verifyLoaded(page, ["tribesHeaderPicture", "yellowBackArrowImage"])
            const list = findChild(page, "tribesList")
            tryCompare(list, "count", 1)
            list.forceLayout()
            const card = list.itemAtIndex(0)
            verifyLoaded(card, ["cupsPillImage"])
            // The cups: the yellow cup above the number.
            const cups = findChild(card, "tribeCupsPill")
            verifyLoaded(cups, ["cupsPillImage"])
            const cup = findChild(cups, "cupsPillImage")
            verify(cup.mapToItem(cups, 0, 0).y + cup.height <= cups.height / 2 + 2, "the cup above the number")
        }

        function test_theWarScreensShowTheirPictures_data() {
            return [
                { tag: "members", route: "/war-members", names: ["startWarSwords"] },
                { tag: "search", route: "/find-Vs-tribe", names: ["readyCheckMark", "cupsPillImage", "searchLoading"] },
                { tag: "competition", route: "/war-competition",
                  names: ["competitionHeaderBackground", "attackVersus0", "startWarSwords", "scoreStar"] },
                { tag: "tasks", route: "/members-competition",
                  names: ["duelRows", "duelCup", "duelSword0", "duelSword1", "duelVersus", "taskStar0"] },
                { tag: "result", route: "/war-result", names: ["warResultBackground", "rankArrow0", "pointsStar0", "yellowBackArrowImage"] }
            ]
        }
        function test_theWarScreensShowTheirPictures(data) {
            open(data.route)
            verifyLoaded(page, data.names)
        }

        function test_theWarDialogsShowTheirPictures() {
            open("/find-Vs-tribe")
            const announcement = findChild(page, "warAnnouncementDialog")
            tryVerify(() => announcement.opened, 3000)
            verifyLoaded(announcement.contentItem, ["announcementRows", "announcementSwords", "announcementTribes"])
            verify(findChild(announcement.contentItem, "announcementSwords").frameCount > 1)
            announcement.close()
            tryVerify(() => !announcement.visible)

            open("/war-result")
            mouseClick(findChild(page, "memberRank0"))
            const winner = findChild(page, "winnerTribeDialog")
            tryVerify(() => winner.opened)
            verifyLoaded(winner.contentItem, ["winnerPicture"])
            winner.close()
            tryVerify(() => !winner.visible)

            // A task ticked off shows the check mark.
            open("/members-competition")
            const check = findChild(page, "taskCheck0")
            verify(!findChild(check, "taskCheckMark0").visible)
            waitForRendering(page)
            mouseClick(check)
            verify(findChild(check, "taskCheckMark0").visible)
            verifyLoaded(check, ["taskCheckMark0"])
        }
    }
}
