import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tamsel
import TamselTest
import "../../qml/route_samples.js" as RouteSamples
import "sample_data.js" as SampleData

// The page renderer's window: dressed like the application's root window, it shows one
// route's page at a time, built from the route table with the test doubles.
ApplicationWindow {
    id: window

    width: 360
    height: 690
    visible: true
    font.family: Theme.fontFamily
    color: Theme.scaffoldBackground
    Material.theme: Theme.materialTheme === 1 ? Material.Dark : Material.Light
    Material.primary: Theme.materialPrimary
    Material.accent: Theme.materialAccent
    Material.background: Theme.materialBackground
    Material.foreground: Theme.materialForeground

    property Item page: null
    // With --sample-media: the reader's books (book_ar, book_en: files) and the sessions'
    // recording (an address), made by the renderer.
    property var sampleMedia: ({})

    onWidthChanged: Context.setScreenSize(width, height)
    onHeightChanged: Context.setScreenSize(width, height)
    Component.onCompleted: {
        // As in the application: the popups in the overlay take the language's direction.
        const overlay = window.Overlay.overlay
        overlay.LayoutMirroring.enabled = Qt.binding(() => !WidgetKit.isEnglish)
        overlay.LayoutMirroring.childrenInherit = true
        Context.setScreenSize(width, height)
    }

    Item {
        id: stage
        anchors.fill: parent
        LayoutMirroring.enabled: !WidgetKit.isEnglish
        LayoutMirroring.childrenInherit: true
    }

    function routePaths() { return ViewTestSession.routePaths() }
    function scenarios(path) { return ["content"].concat(SampleData.extraScenarios[path] || []) }
    function unmatchedRequests() { return TestBackend.unmatchedRequests() }

    // Opens `path` in `language` ("ar"/"en") and the given theme; answers "" or an error.
    function show(path, language, dark, primaryIndex, scenario) {
        if (page) {
            page.destroy()
            page = null
        }
        Router.goTo("/")
        SampleData.install(TestBackend, language, scenario, ViewTestSession.appVersion(), sampleMedia)
        // Another member's answers are for administrators only.
        ViewTestSession.reset()
        if (SampleData.signedInRoutes.indexOf(path) >= 0)
            ViewTestSession.signIn(SampleData.memberProfile(TestBackend, ViewTestSession.appVersion()).data)
        if (SampleData.asAdministrator.indexOf(path) >= 0)
            ViewTestSession.setAdministrator(true)
        ViewTestSession.setDarkMode(dark)
        ViewTestSession.setCounter(SampleData.counterDays(path), 31)
        ViewTestSession.setLayoutTab(SampleData.layoutTab(scenario))
        const prefs = SampleData.preferences(path)
        for (const key in prefs)
            ViewTestSession.setPreference(key, prefs[key])
        WidgetKit.language = language
        Theme.darkMode = dark
        Theme.primaryColorIndex = primaryIndex

        const sample = RouteSamples.samples[path] || {}
        if (sample.feedFirst) {
            Router.goTo("/forum")
            Router.top.holder("forumCubit").open()
        }
        Router.goTo(path + (sample.query || ""), SampleData.localExtra(path, language === "ar", sample.extra, scenario))
        const entry = Router.top
        if (!entry || entry.path !== path)
            return "the router did not open " + path
        const component = Qt.createComponent(entry.view)
        if (component.status !== Component.Ready)
            return component.errorString()
        page = component.createObject(stage, Object.assign({ route: entry, width: stage.width, height: stage.height },
                                                           entry.properties))
        if (!page)
            return "the page could not be built"
        page.anchors.fill = stage
        if (SampleData.loadOnOpen.indexOf(path) >= 0 && page.cubit)
            page.cubit.load()
        if (SampleData.afterOpen[path])
            SampleData.afterOpen[path](page, scenario)
        return ""
    }
}
