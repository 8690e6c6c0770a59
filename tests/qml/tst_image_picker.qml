import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel
import TamselTest

// The desktop picture picker's file dialog, as the root window holds it.
Item {
    id: root
    width: 360
    height: 690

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

        // Regression: Qt's own file dialog kept its English buttons ("OPEN", "CANCEL") under
        // Arabic. Its texts follow the language, also after a switch; the filter row (one
        // filter, the pictures) is not shown, so the buttons have the footer to themselves.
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
                for (const text of language === "en" ? ["Open", "Cancel"] : ["افتح", "ألغِ"])
                    verify(shown.indexOf(text) >= 0, text + " in " + language + ": " + shown.join(" | "))
                for (const text of ["Filter", "تصفية"])
                    verify(shown.indexOf(text) < 0, text + " in " + language + ": " + shown.join(" | "))
                dialog.reject()
                tryVerify(() => !dialog.visible)
            }
        }

        // The first item under `item` whose property `name` is defined.
        function itemWith(item, name) {
            if (item[name] !== undefined)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = itemWith(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        // Regression: at phone width each row drew its English date over its size, and the
        // buttons' labels were cut off. A row's size and date stand apart at its two ends, the
        // date in the interface's language, and every button shows its whole label, in both
        // directions (the root window mirrors the overlay for Arabic).
        function test_theRowsAndButtonsFitAPhoneWideWindow() {
            const host = createTemporaryObject(hostComponent, root)
            const dialog = findChild(host, "imagePickerDialog")
            const overlay = root.Overlay.overlay
            overlay.LayoutMirroring.childrenInherit = true
            for (const language of ["ar", "en"]) {
                TestBackend.setLanguage(language)
                overlay.LayoutMirroring.enabled = language === "ar"
                dialog.currentFolder = Qt.resolvedUrl("../../assets/images")
                dialog.open()
                tryVerify(() => dialog.visible)
                let picture = null
                tryVerify(() => (picture = findChild(overlay, "pictureRow0")) !== null && picture.height > 0)
                const size = findChild(picture, "pictureSize")
                const date = findChild(picture, "pictureDate")
                const name = findChild(picture, "pictureName")
                const sizeBox = size.mapToItem(overlay, 0, 0, size.contentWidth, size.height)
                const dateLeft = date.mapToItem(overlay, 0, 0).x
                const dateBox = Qt.rect(language === "ar" ? dateLeft : dateLeft + date.width - date.contentWidth, 0,
                                        date.contentWidth, 0)
                verify(size.text.length > 0 && date.text.length > 0)
                if (language === "ar") {
                    verify(dateBox.x + dateBox.width <= sizeBox.x, size.text + " | " + date.text)
                    verify(/[٠-٩]/.test(date.text) && !/[A-Za-z]/.test(date.text), date.text)
                } else {
                    verify(sizeBox.x + sizeBox.width <= dateBox.x, size.text + " | " + date.text)
                    verify(/^\d{1,2} [A-Z][a-z]{2} \d{4} \d{2}:\d{2}$/.test(date.text), date.text)
                }
                verify(!date.truncated, date.text)
                verify(name.text.length > 0)
                const buttons = itemWith(overlay, "standardButtons")
                verify(buttons !== null)
                let shown = 0
                for (let i = 0; i < buttons.count; ++i) {
                    const button = buttons.itemAt(i)
                    if (!button.visible)
                        continue
                    ++shown
                    const label = button.contentItem
                    verify(label.implicitWidth <= label.width + 0.5,
                           button.text + ": " + label.implicitWidth + " > " + label.width)
                    const box = button.mapToItem(overlay, 0, 0, button.width, button.height)
                    verify(box.x >= 0 && box.x + box.width <= overlay.width, button.text)
                }
                compare(shown, 2)
                dialog.reject()
                tryVerify(() => !dialog.visible)
            }
            overlay.LayoutMirroring.enabled = false
        }
    }
}
