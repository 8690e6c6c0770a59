// qml-type: L singleton
pragma Singleton
import QtQuick
import Tamsel

// Picks the English or the Arabic literal at the place of use: L.t("Login", "تسجيل الدخول").
QtObject {
    readonly property bool isEnglish: Localization.isEnglish
    function t(english, arabic) {
        // Reading the language here makes every binding that calls t() follow a change.
        void Localization.languageCode
        return Localization.pick(english, arabic)
    }
}
