import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tamsel

// The root window: the router's pages in a StackView that mirrors the router's stack,
// laid out in the direction of the current language.
ApplicationWindow {
    id: window

    width: 360
    height: 690
    visible: true
    title: TamselApp.title
    locale: Qt.locale(TamselApp.languageCode)
    font.family: "Almarai"
    Material.theme: TamselApp.isDarkMode ? Material.Dark : Material.Light
    Material.accent: "#1BC5CF"

    onWidthChanged: Context.setScreenSize(width, height)
    onHeightChanged: Context.setScreenSize(width, height)

    RouterView {
        id: routerView
        objectName: "routerView"
        anchors.fill: parent
        LayoutMirroring.enabled: TamselApp.rightToLeft
        LayoutMirroring.childrenInherit: true
    }

    Component.onCompleted: {
        Context.setScreenSize(width, height)
        TamselApp.start()
    }
}
