import QtQuick
import QtTest
import Tamsel
import TamselTest
import "route_samples.js" as RouteSamples

// Every route of the application opens its own page when given a valid argument, and
// never the router's error page.
Item {
    id: root
    width: 360
    height: 690

    TestCase {
        name: "RouteTable"
        when: windowShown

        readonly property var samples: RouteSamples.samples

        function init() {
            TestBackend.reset()
            TestBackend.setLanguage("en")
            WidgetKit.language = "en"
        }
        function cleanup() {
            Router.goTo("/")
        }

        function test_samples_name_registered_routes() {
            const paths = ViewTestSession.routePaths()
            verify(paths.length > 0, "the route table is empty")
            for (const path in samples)
                verify(paths.indexOf(path) >= 0, path + " has a sample argument but no route")
        }

        function test_route_opens_its_own_page_data() {
            return ViewTestSession.routePaths().map(path => ({ tag: path, path: path }))
        }
        function test_route_opens_its_own_page(data) {
            const sample = samples[data.path] || {}
            ViewTestSession.setAdministrator(sample.administrator === true)
            Router.goTo(data.path + (sample.query || ""), sample.extra)
            const entry = Router.top
            compare(entry.path, data.path)
            verify(!String(entry.view).endsWith("route_error_page.qml"),
                   data.path + " built the error page: " + entry.properties.message)

            const component = Qt.createComponent(entry.view)
            verify(component.status === Component.Ready, data.path + ": " + component.errorString())
            const props = Object.assign({ route: entry, width: root.width, height: root.height }, entry.properties)
            const page = component.createObject(root, props)
            verify(page !== null, data.path + " could not build its page")
            page.destroy()
            wait(0)
        }
    }
}
