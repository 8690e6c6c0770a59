import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest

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

        // Every text drawn under `item` (Qt's file dialog lives in the window's overlay).
        function texts(item) {
            let found = []
            if (item.visible === false)
                return found
            if (typeof item.text === "string" && item.text !== "")
                found.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(texts(item.children[i]))
            return found
        }

        // Regression: Qt's own file dialog kept its English buttons ("OPEN", "CANCEL") and
        // "Filter" under Arabic. Its texts follow the language, also after a switch.
        function test_theFileDialogsOwnTextsFollowTheLanguage() {
            if (!TestBackend.hasQtCatalogue("ar"))
                skip("Qt's Arabic catalogue is not on this system (Debian: qt6-translations-l10n)")
            const host = createTemporaryObject(hostComponent, root)
            const dialog = findChild(host, "imagePickerDialog")
            for (const language of ["ar", "en"]) {
                TestBackend.setLanguage(language)
                dialog.open()
                tryVerify(() => dialog.visible)
                const shown = texts(root.Overlay.overlay)
                for (const text of language === "en" ? ["Open", "Cancel", "Filter"] : ["افتح", "ألغِ", "تصفية"])
                    verify(shown.indexOf(text) >= 0, text + " in " + language + ": " + shown.join(" | "))
                dialog.reject()
                tryVerify(() => !dialog.visible)
            }
        }
    }
}
