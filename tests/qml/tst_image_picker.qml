import QtQuick
import QtTest
import Tamsel

// The desktop picture picker's file dialog, as the root window holds it.
Item {
    id: root
    width: 390
    height: 844

    Component {
        id: hostComponent
        ImagePickerHost {}
    }

    TestCase {
        name: "ImagePicker"
        when: windowShown

        // Regression: Qt's own file dialog needs the folder list module; without it the
        // application went down as the room's picture button opened the picker.
        function test_theFileDialogOpensAndACancelEndsTheRequest() {
            const host = createTemporaryObject(hostComponent, root)
            verify(host !== null)
            const dialog = findChild(host, "imagePickerDialog")
            verify(dialog !== null)
            dialog.open()
            tryVerify(() => dialog.visible)
            compare(dialog.title, Localization.isEnglish ? "Choose a picture" : "اختر صورة")
            dialog.reject()
            tryVerify(() => !dialog.visible)
        }
    }
}
