import QtQuick
import QtTest
import Tamsel

// The splash's pictures are drawn at the size they are shown, not larger.
Item {
    id: root
    width: 360
    height: 690

    Component {
        id: bodyComponent
        SplashBody { width: 360; height: 690 }
    }

    TestCase {
        name: "SplashBody"
        when: windowShown

        // Regression: the square logo in its 180 x 345 box was drawn at 690 x 690 (1.9 MB) to
        // cover twice the box, where 360 x 360 shows it sharp.
        function test_the_logo_is_drawn_at_twice_its_shown_size_and_no_larger() {
            const body = createTemporaryObject(bodyComponent, root)
            const logo = findChild(body, "splashLogo")
            tryCompare(logo, "status", Image.Ready)
            compare(logo.implicitWidth, 360)
            compare(logo.implicitHeight, 360)
            compare(logo.paintedWidth, 180, "it still fills its box's width")
            const background = findChild(body, "splashBackground")
            tryCompare(background, "status", Image.Ready)
            compare(background.implicitWidth, 360)
            compare(background.implicitHeight, 690)
        }
    }
}
