import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest

// The crop page: the desktop cropper opens it over everything, the person moves and zooms
// the picture under the square and keeps it with Done or leaves with Cancel.
Item {
    id: root
    width: 360
    height: 690

    SignalSpy { id: finished; target: ViewTestSession; signalName: "cropFinished" }

    TestCase {
        id: tc
        name: "ImageCropper"
        when: windowShown

        property var host: null
        readonly property string picture: ":/assets/images/info_background.png" // 640 x 400

        function named(name) {
            const found = findChild(host, name)
            verify(found !== null, name)
            return found
        }
        function openCropper() {
            host = createTemporaryObject(Qt.createComponent("qrc:/qt/qml/Tamsel/root/image_cropper_host.qml"), root)
            verify(host !== null)
            // The page is built by the first crop asked for, not with the window.
            compare(findChild(host, "imageCropperPage"), null)
            finished.clear()
            ViewTestSession.startCrop(picture)
            tryVerify(() => findChild(host, "imageCropperPage") !== null && named("imageCropperPage").opened)
            tryCompare(named("cropPicture"), "status", Image.Ready)
        }

        function init() {
            TestBackend.setLanguage("en")
            WidgetKit.language = "en"
        }
        function cleanup() {
            if (ImageCropperBridge.pending)
                ImageCropperBridge.cancel()
            host = null
        }

        function test_thePictureLiesUnderTheSquareWithNamedControls() {
            openCropper()
            const square = named("cropSquare")
            const image = named("cropPicture")
            verify(square.width > 300 && square.width === square.height, "square " + square.width)
            // The picture's height fills the square; its width reaches past it.
            fuzzyCompare(image.height, square.height, 0.5)
            verify(image.width > square.width)
            compare(named("cropDoneButton").Accessible.name, "Done")
            compare(named("cropCancelButton").Accessible.name, "Cancel")
            compare(named("cropZoomInButton").Accessible.name, "Zoom in")
            compare(named("cropZoomOutButton").Accessible.name, "Zoom out")
            verify(!named("cropZoomOutButton").enabled, "already as small as the square allows")

            mouseClick(named("cropZoomInButton"))
            verify(image.height > square.height + 1)
            verify(named("cropZoomOutButton").enabled)
            // Keys move the picture, never past the square's edge.
            const x = image.x
            named("cropArea").forceActiveFocus()
            keyClick(Qt.Key_Left)
            verify(image.x < x)
            for (let i = 0; i < 60; ++i)
                keyClick(Qt.Key_Right)
            compare(image.x, square.x)
        }

        function test_cancelGivesNothing() {
            openCropper()
            mouseClick(named("cropCancelButton"))
            tryCompare(finished, "count", 1)
            compare(finished.signalArguments[0][0], "")
            tryVerify(() => !named("imageCropperPage").visible)
        }

        function test_escapeGivesNothing() {
            openCropper()
            keyClick(Qt.Key_Escape)
            tryCompare(finished, "count", 1)
            compare(finished.signalArguments[0][0], "")
        }

        function test_doneGivesTheChosenSquareAsAFile() {
            openCropper()
            // Dragged as far right as it goes: the picture's left part.
            const area = named("cropArea")
            mouseDrag(area, area.width / 2, area.height / 2, 200, 0)
            mouseClick(named("cropDoneButton"))
            tryCompare(finished, "count", 1)
            const path = finished.signalArguments[0][0]
            verify(path !== "")
            compare(ViewTestSession.pictureSize(path), Qt.size(400, 400))
            tryVerify(() => !named("imageCropperPage").visible)
        }

        function test_theArabicPageNamesItsControlsInArabic() {
            TestBackend.setLanguage("ar")
            WidgetKit.language = "ar"
            openCropper()
            compare(named("cropDoneButton").Accessible.name, "تم")
            compare(named("cropZoomInButton").Accessible.name, "تكبير")
        }
    }
}
