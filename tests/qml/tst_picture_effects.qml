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
            CachedImage { id: picture; anchors.fill: parent; circle: true; localPicture: "qrc:/assets/images/fixes.png" }
        }
    }

    Component {
        id: serverPictureComponent
        CachedImage { width: 40; height: 40 }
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

        // Regression: a picture address in a server's answer (a member's avatar) that named a
        // local file was read from the disk and shown; a resource or data address drew the
        // application's own or the answer's bytes. Only a web address is fetched.
        function test_a_servers_picture_address_is_fetched_only_from_the_web_data() {
            const onDisk = Qt.resolvedUrl("../../docs/screenshots/home-en-light.png")
            return [
                { tag: "file", address: String(onDisk), shown: false },
                { tag: "absolute path", address: String(onDisk).replace("file://", ""), shown: false },
                { tag: "relative path", address: "../../docs/screenshots/home-en-light.png", shown: false },
                { tag: "resource", address: "qrc:/assets/images/fixes.png", shown: false },
                { tag: "data", address: "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC", shown: false },
                { tag: "https", address: "https://cdn.tamsel.test/members/1.png", shown: true },
            ]
        }
        function test_a_servers_picture_address_is_fetched_only_from_the_web(data) {
            const box = createTemporaryObject(serverPictureComponent, root, { imageUrl: data.address })
            const image = findChild(box, "cachedImagePicture")
            if (data.shown) {
                tryCompare(image, "status", Image.Ready)
                verify(String(image.source).startsWith("image://remote/"))
                verify(findChild(box, "cachedImagePlaceholder") === null)
            } else {
                // Nothing is read: the application's icon stands in.
                tryVerify(() => findChild(box, "cachedImagePlaceholder") !== null)
                compare(String(image.source), "")
                compare(image.status, Image.Null)
            }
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
