import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tamsel

// The "Voices" section: the sessions' categories under the underline tab bar ("Home", the
// playlists, then one tab per category). Loaded once per sign-in; after a failure, the next opening loads again.
Item {
    id: root
    property RecordsCubit cubit
    property RecordPlayerCubit player
    property int tab: 0

    readonly property int status: cubit ? cubit.status : LoadStatus.Idle
    readonly property int count: cubit ? cubit.categories.count : 0

    // The sessions are asked for when the section first shows (and not again while held).
    property bool made: false
    function makeOnce() {
        if (!made && visible && cubit) {
            made = true
            cubit.load()
        }
    }
    Component.onCompleted: makeOnce()
    onVisibleChanged: makeOnce()

    AppLoading {
        objectName: "recordsLoading"
        visible: root.status === LoadStatus.Loading && root.count === 0
    }
    ErrorContainer {
        objectName: "recordsError"
        anchors.centerIn: parent
        visible: root.status === LoadStatus.Failed && root.count === 0
        message: root.cubit ? root.cubit.errorMessage : ""
    }

    ColumnLayout {
        objectName: "recordsBody"
        anchors.fill: parent
        anchors.topMargin: 10
        spacing: 0
        visible: root.count > 0

        UnderlineTabBar {
            objectName: "recordsTabs"
            Layout.fillWidth: true
            tabs: [qsTr("Home"), qsTr("Playlists")].concat(root.cubit ? root.cubit.categoryTitles : [])
            currentIndex: root.tab
            onSelected: index => root.tab = index
        }
        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.tab

            // Home: every category with its first four sessions.
            ListView {
                objectName: "categoriesWithRecords"
                clip: true
                spacing: 16
                model: root.cubit ? root.cubit.categories : null
                delegate: Column {
                    id: block
                    required property int categoryId
                    required property string title
                    required property string description
                    required property var sessions
                    property bool expanded: false
                    // A row plays within the rows shown: the first four while collapsed.
                    readonly property var shown: expanded ? sessions : sessions.slice(0, 4)
                    width: ListView.view.width
                    CategoryTitleAndDescription { title: block.title; description: block.description }
                    RecordsList {
                        width: parent.width
                        sessions: block.shown
                        playlist: block.shown
                        cubit: root.cubit
                        player: root.player
                    }
                    ExpandArrow {
                        objectName: "recordsExpandArrow"
                        visible: block.sessions.length > 4
                        expanded: block.expanded
                        onTap: block.expanded = !block.expanded
                    }
                }
            }
            // Playlists: one card per category.
            ListView {
                objectName: "recordsPlaylists"
                clip: true
                spacing: 12
                topMargin: 12
                bottomMargin: 12
                model: root.cubit ? root.cubit.categories : null
                delegate: PlaylistCard {
                    required property int categoryId
                    required property string title
                    required property string description
                    required property string image
                    required property int sessionCount
                    width: ListView.view.width
                    cardTitle: title
                    cardDescription: description
                    cardImage: image
                    countText: qsTr("%1 Record").arg(sessionCount)
                    onTap: Context.pushNamed("/category-records", root.cubit.category(categoryId))
                }
            }
            // One page per category: all of its sessions.
            Repeater {
                model: root.cubit ? root.cubit.categories : null
                delegate: Flickable {
                    id: categoryPage
                    required property string title
                    required property string description
                    required property var sessions
                    clip: true
                    contentHeight: categoryColumn.height
                    Column {
                        id: categoryColumn
                        width: categoryPage.width
                        CategoryTitleAndDescription { title: categoryPage.title; description: categoryPage.description }
                        RecordsList {
                            width: parent.width
                            sessions: categoryPage.sessions
                            playlist: categoryPage.sessions
                            cubit: root.cubit
                            player: root.player
                        }
                    }
                }
            }
        }
    }
}
