import QtQuick
import QtQuick.Controls
import Tamsel

// "/category-records": one category's sessions; a row plays within the whole category.
Page {
    id: page
    property var route
    // The category as the sessions list gave it ({categoryId, title, sessions, ...}).
    property var category: ({})
    readonly property RecordsCubit cubit: route ? route.holder("recordsCubit") : null
    readonly property RecordPlayerCubit player: route ? route.holder("recordPlayerCubit") : null
    // The held copy follows likes, watched marks and moves.
    property var sessions: category.sessions || []

    title: category.title || ""
    Accessible.name: title
    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Connections {
        target: page.cubit
        function onSessionChanged() {
            const held = page.cubit.category(page.category.categoryId || 0)
            if (held.sessions !== undefined)
                page.sessions = held.sessions
        }
    }

    Flickable {
        anchors.fill: parent
        clip: true
        contentHeight: list.height + 20
        RecordsList {
            id: list
            objectName: "categoryRecords"
            y: 10
            width: parent.width
            sessions: page.sessions
            playlist: page.sessions
            cubit: page.cubit
            player: page.player
        }
    }
}
