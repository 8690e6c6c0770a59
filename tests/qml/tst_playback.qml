import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Tamsel
import Qt.labs.lottieqt

// Animations run only where someone can see them: not on a covered page, a hidden item, a
// hidden window or a row scrolled out of its list; a decorative loop asked for ever ends.
Item {
    id: root
    width: 360
    height: 690

    Component {
        id: lottieComponent
        AppLottie { width: 44; height: 44; source: "qrc:/assets/lottie/support.json"; loops: LottieAnimation.Infinite }
    }
    Component {
        id: pageComponent
        Item {
            property alias lottie: animation
            AppLottie { id: animation; width: 44; height: 44; source: "qrc:/assets/lottie/support.json"; loops: LottieAnimation.Infinite }
        }
    }
    Component { id: coverComponent; Rectangle { color: "white" } }
    Component { id: stackComponent; StackView { width: 360; height: 690 } }
    Component {
        id: windowComponent
        Window {
            width: 120
            height: 120
            visible: true
            property alias lottie: animation
            AppLottie { id: animation; width: 44; height: 44; source: "qrc:/assets/lottie/support.json"; loops: LottieAnimation.Infinite }
        }
    }
    Component {
        id: listComponent
        Flickable {
            width: 360
            height: 200
            clip: true
            contentHeight: 2000
            property alias lottie: animation
            AppLottie { id: animation; y: 1000; width: 44; height: 44; source: "qrc:/assets/lottie/support.json"; loops: LottieAnimation.Infinite }
        }
    }
    Component { id: spinnerComponent; AppSpinner { size: 20 } }

    TestCase {
        name: "Playback"
        when: windowShown

        function ready(lottie) {
            tryVerify(() => lottie.status === LottieAnimation.Ready, 5000)
        }

        function test_runs_only_while_its_item_is_shown() {
            const lottie = createTemporaryObject(lottieComponent, root)
            ready(lottie)
            verify(lottie.running)
            root.visible = false
            verify(!lottie.running, "a hidden parent stops it")
            root.visible = true
            verify(lottie.running)
        }

        function test_stops_on_a_page_covered_by_another() {
            const stack = createTemporaryObject(stackComponent, root)
            const page = stack.push(pageComponent, {}, StackView.Immediate)
            ready(page.lottie)
            verify(page.lottie.running)
            stack.push(coverComponent, {}, StackView.Immediate)
            tryCompare(page.lottie, "running", false)
            stack.pop(StackView.Immediate)
            tryCompare(page.lottie, "running", true)
        }

        function test_stops_while_its_window_is_hidden() {
            const window = createTemporaryObject(windowComponent, root)
            ready(window.lottie)
            tryCompare(window.lottie, "running", true)
            window.hide()
            verify(!window.lottie.running)
            window.show()
            tryCompare(window.lottie, "running", true)
        }

        function test_stops_when_scrolled_out_of_sight() {
            const list = createTemporaryObject(listComponent, root)
            ready(list.lottie)
            verify(!list.lottie.running, "below the visible part of the list")
            list.contentY = 900
            verify(list.lottie.running)
            list.contentY = 1100
            verify(!list.lottie.running, "scrolled past")
        }

        function test_a_loop_for_ever_plays_a_bounded_number_of_times() {
            const lottie = createTemporaryObject(lottieComponent, root)
            ready(lottie)
            const animation = findChild(lottie, "lottieAnimation")
            compare(animation.loops, 3)
            const gate = findChild(lottie, "playbackGate")
            gate.finish()
            verify(!lottie.running, "rests on its last frame once its loops are played")
            lottie.autoPlay = false
            lottie.autoPlay = true
            verify(lottie.running, "asked to play again, it plays again")
        }

        function test_spinner_turns_only_while_running_and_shown() {
            const spinner = createTemporaryObject(spinnerComponent, root)
            const gate = findChild(spinner, "playbackGate")
            verify(gate.running)
            spinner.running = false
            verify(!gate.running)
            spinner.running = true
            spinner.visible = false
            verify(!gate.running)
        }
    }
}
