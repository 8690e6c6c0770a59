import QtQuick
import QtQuick.Controls
import Tamsel

// "/forum-rules": the forum's rules as the server lists them, under a fixed warning, and a
// button that closes the page.
Page {
    id: page
    title: qsTr("Guides and Rules")
    Accessible.name: title

    property var route
    readonly property ForumCubit cubit: route ? route.holder("forumCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    Component.onCompleted: if (page.cubit) page.cubit.loadRules()

    ForumRulesBody {
        anchors.fill: parent
        cubit: page.cubit
    }
}
