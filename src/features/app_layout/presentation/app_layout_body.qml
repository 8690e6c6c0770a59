import QtQuick
import QtQuick.Layouts
import Tamsel

// The layout's page view: a page is built the first time it is shown and then stays alive
// while another one is shown; pages change only through the bottom bar (no swiping).
StackLayout {
    id: body

    property var pages: []
    // The layout's route: its tabs' pages read their holders from it.
    property var route
    // A page's own back and menu buttons act on the layout, not on the route stack.
    signal backRequested()
    signal menuRequested()

    // The pages' list changes with the language (their titles); the model is only their
    // number, so a change of language keeps every page and what it holds.
    Repeater {
        model: body.pages.length
        delegate: Loader {
            required property int index
            readonly property var entry: body.pages[index]
            objectName: "layoutPage" + index
            readonly property bool shown: index === body.currentIndex
            active: false
            // Built after the change of tab has settled: a page built inside the change would
            // write the layout's index while it is being set.
            function build() { active = true }
            onShownChanged: if (shown && !active) Qt.callLater(build)
            Component.onCompleted: {
                if (entry.view === "")
                    sourceComponent = placeholder
                else
                    setSource(entry.view, { route: body.route })
                active = shown
            }
            onLoaded: {
                if (item.inLayout !== undefined)
                    item.inLayout = true
                if (item.backRequested)
                    item.backRequested.connect(body.backRequested)
                if (item.menuRequested)
                    item.menuRequested.connect(body.menuRequested)
            }

            // A tab whose page is not part of the application yet: its title only.
            Component {
                id: placeholder
                Item {
                    Text {
                        objectName: "placeholderTitle"
                        anchors.centerIn: parent
                        text: entry.title
                        textFormat: Text.PlainText
                        font: Theme.font(ScreenUtil.sp(20), 700)
                        color: Theme.materialForeground
                    }
                }
            }
        }
    }
}
