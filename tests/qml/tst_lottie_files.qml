import QtQuick
import QtTest
import Qt.labs.folderlistmodel
import Qt.labs.lottieqt
import Tamsel

// Every Lottie file the application ships draws something and moves as Qt Lottie plays it
// (a file Qt Lottie cannot read through keeps its first frame, or shows nothing), and an
// AppLottie steps through its frames, then rests with nothing left waking.
Item {
    id: root
    width: 360
    height: 690

    Rectangle { anchors.fill: parent; color: "white" }

    FolderListModel {
        id: shipped
        folder: "qrc:/assets/lottie"
        nameFilters: ["*.json"]
        showDirs: false
    }

    Component { id: playerComponent; LottieAnimation { autoPlay: false } }
    Component {
        id: appLottieComponent
        AppLottie { width: 100; height: 100; source: "qrc:/assets/lottie/support.json"; loops: 1 }
    }

    TestCase {
        name: "LottieFiles"
        when: windowShown && shipped.status === FolderListModel.Ready

        // Non-white pixels of the player's box, and a fingerprint of where they are.
        function look(player) {
            const shot = grabImage(player)
            let drawn = 0
            let print = 0
            for (let y = 0; y < shot.height; y += 2) {
                for (let x = 0; x < shot.width; x += 2) {
                    const p = shot.pixel(x, y)
                    if (p.r === 1 && p.g === 1 && p.b === 1)
                        continue
                    ++drawn
                    print = (print * 31 + x * 7 + y * 13 + Math.round(p.r * 255 + p.g * 97 + p.b * 13)) % 1000000007
                }
            }
            return { drawn: drawn, print: print }
        }

        function test_every_file_draws_and_moves_data() {
            const rows = []
            for (let i = 0; i < shipped.count; ++i)
                rows.push({ tag: shipped.get(i, "fileName") })
            return rows
        }
        function test_every_file_draws_and_moves(data) {
            verify(shipped.count >= 30, "the application's animations are listed")
            const player = createTemporaryObject(playerComponent, root, { source: "qrc:/assets/lottie/" + data.tag })
            tryCompare(player, "status", LottieAnimation.Ready)
            verify(player.endFrame > player.startFrame)
            const span = player.endFrame - player.startFrame
            // Qt Lottie's player only steps forwards reliably: a frame a third in first, then one
            // three quarters in, where what comes in (a stamp, a tick, a fading card) is there.
            player.gotoAndStop(player.startFrame + Math.round(span / 3))
            let early
            tryVerify(() => { early = look(player); return early.drawn > 0 }, 3000, "a third in, something is drawn")
            player.gotoAndStop(player.startFrame + Math.round(span * 0.75))
            tryVerify(() => look(player).drawn > 40, 3000, "three quarters in, the animation draws something")
            tryVerify(() => look(player).print !== early.print, 3000, "the animation moves")
        }

        // The support button's animation is stepped frame by frame to its end, where it
        // stops and nothing is left ticking (it used to stop drawing at its third frame while
        // its timer ran on, thirty times a second).
        function test_an_animation_plays_to_its_end_and_rests() {
            const lottie = createTemporaryObject(appLottieComponent, root)
            const clock = findChild(lottie, "lottieFrameClock")
            const player = findChild(lottie, "lottieAnimation")
            tryCompare(lottie, "running", true)
            tryVerify(() => clock.frame > 10, 3000, "past the first frames")
            tryVerify(() => !lottie.running, 5000, "played its one loop")
            compare(clock.frame, player.endFrame, "rests on its last frame")
            const shown = look(player)
            verify(shown.drawn > 40, "the last frame stays drawn")
            wait(200)
            compare(clock.frame, player.endFrame, "nothing steps it any more")
        }

        function test_a_paused_animation_goes_on_where_it_was() {
            const lottie = createTemporaryObject(appLottieComponent, root, { loops: LottieAnimation.Infinite })
            const clock = findChild(lottie, "lottieFrameClock")
            tryVerify(() => clock.frame > 5, 3000)
            lottie.visible = false
            verify(!lottie.running)
            const paused = clock.frame
            wait(200)
            compare(clock.frame, paused, "hidden, it does not step")
            lottie.visible = true
            tryVerify(() => clock.frame > paused + 3, 3000, "shown again, it steps on from there")
        }
    }
}
