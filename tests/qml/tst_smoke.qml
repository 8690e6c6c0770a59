import QtQuick
import QtTest
import Tamsel
import TamselTest

TestCase {
    name: "Smoke"

    // Bindings on the C++ singletons: they follow only when QML holds the very instance the
    // application notifies.
    property bool localizationEnglish: Localization.isEnglish
    property bool kitEnglish: WidgetKit.isEnglish
    // A view's text from the catalogue, in a binding of this engine.
    property string greeting: qsTranslate("languages_page", "Change Language")

    function cleanup() {
        TestBackend.setLanguage("ar")
    }

    function test_languageChangeReachesBindings() {
        TestBackend.setLanguage("en")
        compare(localizationEnglish, true)
        compare(kitEnglish, true)
        compare(greeting, "Change Language")
        TestBackend.setLanguage("ar")
        compare(localizationEnglish, false)
        compare(greeting, "تغيير اللغة")
    }
}
