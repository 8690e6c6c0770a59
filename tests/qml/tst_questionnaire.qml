import QtQuick
import QtQuick.Controls
import QtTest
import Tamsel

// The questionnaire page as a person sees it (Arabic, the default language): the step
// position, answers picked by pressing, the country sheet, step navigation and leaving.
Item {
    id: host
    width: 360
    height: 690

    TestCase {
        name: "Questionnaire"
        when: windowShown

        // The router is the process's own: leave it where the other view tests expect it.
        function cleanupTestCase() { Router.goTo("/") }

        function openPage() {
            Router.goTo("/users-questions")
            const component = Qt.createComponent("qrc:/qt/qml/Tamsel/features/users_questions/presentation/users_questions_page.qml")
            verify(component.status === Component.Ready, component.errorString())
            return createTemporaryObject(component, host, { route: Router.top, width: 360, height: 690 })
        }

        function errorUnder(field) {
            const label = field.children[field.children.length - 1]
            return label.visible ? label.text : ""
        }

        // Buttons below the fold are pressed from the keyboard.
        function press(item) {
            item.forceActiveFocus()
            keyClick(Qt.Key_Space)
        }

        function pressOption(page, listName, index) {
            const list = findChild(page, listName)
            const label = list.options[index]
            const row = findChild(list, "option_" + label)
            verify(row, label)
            row.forceActiveFocus()
            keyClick(Qt.Key_Space)
            return label
        }

        // Regression: on a desktop the mouse wheel did not move the questionnaire, wherever it
        // was turned over the page.
        function test_theMouseWheelScrollsThePage() {
            const page = openPage()
            const flick = findChild(page, "questionsFlickable")
            verify(flick.contentHeight > flick.height)
            waitForRendering(page)
            const end = flick.contentHeight - flick.height
            for (const name of ["stepTitle", "ageDigits", "ageSlider", "maritalStatusOptions", "countryField", "nationalityField", "nextButton"]) {
                const item = findChild(page, name)
                verify(item !== null, name)
                // The item in the middle of the screen, then the wheel turned over it, down
                // unless the page is at its end already.
                flick.contentY = Math.max(0, Math.min(end, item.mapToItem(flick.contentItem, 0, 0).y - flick.height / 2))
                const before = flick.contentY
                const over = item.mapToItem(page, item.width / 2, item.height / 2)
                verify(over.y > 0 && over.y < page.height, name + " is on the screen")
                mouseWheel(page, over.x, over.y, 0, before < end ? -120 : 120)
                tryVerify(() => flick.contentY !== before, 2000, "the wheel over " + name)
                tryVerify(() => !flick.moving)
            }
        }

        function test_stepOneNeedsItsAnswers() {
            const page = openPage()
            compare(findChild(page, "stepPosition").text, "1 من 3")
            compare(findChild(page, "stepTitle").text, "البيانات الأساسية")
            compare(findChild(page, "ageDigits").text, "15")
            verify(!findChild(page, "backStepButton").visible)

            press(findChild(page, "nextButton"))
            compare(page.cubit.step, 1)
            compare(errorUnder(findChild(page, "countryField")), "يرجى اختيار بلد")
            compare(errorUnder(findChild(page, "nationalityField")), "يرجى اختيار جنسية")
        }

        function test_answersByPressingThenStepsForwardAndBack() {
            const page = openPage()
            const marital = pressOption(page, "maritalStatusOptions", 1)
            compare(page.cubit.maritalStatus, marital)

            // The country sheet: a tap on a country fills the field with flag and name.
            press(findChild(page, "countryField").textField)
            const sheet = page.countrySheet
            tryVerify(function() { return sheet.opened })
            const list = findChild(sheet.contentItem, "countryList")
            tryVerify(function() { return list.count > 200 })
            const first = list.itemAtIndex(0)
            verify(first)
            mouseClick(first)
            tryVerify(function() { return !sheet.opened })
            verify(page.cubit.countryText.length > 0)
            compare(errorUnder(findChild(page, "countryField")), "")
            page.cubit.selectNationality("EG")
            compare(findChild(page, "nationalityField").text, "مصر")

            press(findChild(page, "nextButton"))
            compare(page.cubit.step, 2)
            compare(findChild(page, "stepPosition").text, "2 من 3")
            verify(findChild(page, "step2").visible)
            verify(!findChild(page, "step1").visible)
            verify(findChild(page, "backStepButton").visible)

            press(findChild(page, "backStepButton"))
            compare(page.cubit.step, 1)
            compare(page.cubit.maritalStatus, marital, "going back keeps the answers")
        }

        function test_theBackArrowAsksBeforeLeaving() {
            const page = openPage()
            const dialog = page.leaveDialog
            mouseClick(findChild(page, "backButton"))
            tryVerify(function() { return dialog.opened })
            compare(dialog.message, "لديك تغييرات غير محفوظة. هل تريد المغادرة؟")
            const depth = Router.depth
            mouseClick(findChild(dialog.contentItem, "noButton"))
            tryVerify(function() { return !dialog.visible })
            compare(Router.depth, depth, "No keeps the page")
        }
    }
}
