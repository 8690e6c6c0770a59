import QtQuick
import QtTest
import Tamsel
import TamselTest

TestCase {
    name: "Smoke"

    // Bindings on the C++ singletons: they follow only when QML holds the very instance the
    // application notifies.
    property bool localizationEnglish: Localization.isEnglish
    property bool lEnglish: L.isEnglish
    property bool kitEnglish: WidgetKit.isEnglish
    property string greeting: L.t("Hello", "مرحبا")

    function cleanup() {
        TestBackend.setLanguage("ar")
    }

    function test_languageChangeReachesBindings() {
        TestBackend.setLanguage("en")
        compare(localizationEnglish, true)
        compare(lEnglish, true)
        compare(kitEnglish, true)
        compare(greeting, "Hello")
        TestBackend.setLanguage("ar")
        compare(lEnglish, false)
        compare(greeting, "مرحبا")
    }
}
