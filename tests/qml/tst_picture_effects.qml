import QtQuick
import QtTest
import Tamsel

// Tints and rounded corners of the application's own pictures are drawn into the picture
// (no shader effect per picture): the result must still look as it did.
Item {
    id: root
    width: 360
    height: 690

    Component {
        id: iconComponent
        Rectangle {
            width: 40; height: 40; color: "white"
            property alias icon: icon
            AppSVGImage { id: icon; width: parent.width; height: parent.height; source: "qrc:/assets/icons/menu.svg"; tint: "#ff0000" }
        }
    }
    Component {
        id: pictureComponent
        Rectangle {
            width: 80; height: 80; color: "#0000ff"
            property alias picture: picture
            CachedImage { id: picture; anchors.fill: parent; circle: true; imageUrl: "qrc:/assets/images/fixes.png" }
        }
    }

    Component {
        id: tallBoxComponent
        AppSVGImage { width: 140; height: 228; source: "qrc:/assets/images/quotation_image.svg" }
    }

    TestCase {
        name: "PictureEffects"
        when: windowShown

        // Regression: a square drawing in a tall box was drawn to cover the box (456 x 456)
        // and kept at that size in memory, when 280 x 280 shows it sharp.
        function test_a_drawing_in_a_non_square_box_drawn_larger_than_shown_data() {
            return [
                { tag: "plain", tint: "transparent" },
                { tag: "tinted", tint: "#ff0000" },
            ]
        }
        function test_a_drawing_in_a_non_square_box_drawn_larger_than_shown(data) {
            const drawing = createTemporaryObject(tallBoxComponent, root, { tint: data.tint })
            const image = findChild(drawing, "svgImage")
            tryCompare(image, "status", Image.Ready)
            compare(image.implicitWidth, 280)
            compare(image.implicitHeight, 280)
            compare(image.paintedWidth, 140, "it still fills the box's width")
        }

        function test_a_tinted_icon_is_drawn_in_its_tint() {
            const box = createTemporaryObject(iconComponent, root)
            const image = findChild(box.icon, "svgImage")
            tryCompare(image, "status", Image.Ready)
            verify(String(image.source).startsWith("image://picture/tint/"))
            waitForRendering(box)
            const shot = grabImage(box)
            let drawn = 0
            for (let y = 0; y < shot.height; ++y) {
                for (let x = 0; x < shot.width; ++x) {
                    const p = shot.pixel(x, y)
                    if (p.r === 1 && p.g === 1 && p.b === 1)
                        continue // the white background
                    ++drawn
                    verify(p.r > 0.5 && p.g < p.r && p.b < p.r, "pixel " + x + "," + y + " is " + p)
                }
            }
            verify(drawn > 20, "the icon was drawn")
        }

        function test_a_round_picture_leaves_its_corners_to_the_background() {
            const box = createTemporaryObject(pictureComponent, root)
            const image = findChild(box.picture, "cachedImagePicture")
            tryCompare(image, "status", Image.Ready)
            waitForRendering(box)
            const shot = grabImage(box)
            compare(String(shot.pixel(2, 2)), String(Qt.rgba(0, 0, 1, 1)), "corner")
            compare(String(shot.pixel(77, 77)), String(Qt.rgba(0, 0, 1, 1)), "corner")
            verify(String(shot.pixel(40, 40)) !== String(Qt.rgba(0, 0, 1, 1)), "centre")
        }
    }
}
