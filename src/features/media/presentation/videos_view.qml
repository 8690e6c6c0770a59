import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tamsel

// The "Videos" section: the playlists under the underline tab bar ("Home", "Playlists",
// then one tab per playlist). The page asks for the list on every opening.
Item {
    id: root
    property VideosCubit cubit
    property CategoryVideosCubit playlists
    property int tab: 0
    property var sortChoice: null

    readonly property int status: cubit ? cubit.status : LoadStatus.Idle
    readonly property int count: cubit ? cubit.categories.count : 0

    AppLoading {
        objectName: "videosLoading"
        visible: root.status === LoadStatus.Loading && root.count === 0
    }
    ErrorContainer {
        objectName: "videosError"
        anchors.centerIn: parent
        visible: root.status === LoadStatus.Failed && root.count === 0
        message: root.cubit ? root.cubit.errorMessage : ""
    }
    NoDataWidget {
        objectName: "videosEmpty"
        anchors.centerIn: parent
        visible: root.status === LoadStatus.Loaded && root.count === 0
    }

    ColumnLayout {
        objectName: "videosBody"
        anchors.fill: parent
        anchors.topMargin: 10
        spacing: 0
        visible: root.count > 0

        UnderlineTabBar {
            objectName: "videosTabs"
            Layout.fillWidth: true
            tabs: [qsTr("Home"), qsTr("Playlists")].concat(root.cubit ? root.cubit.categoryTitles : [])
            currentIndex: root.tab
            onSelected: index => root.tab = index
        }
        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.tab

            // Home: every playlist with its first four videos; further pages as it scrolls.
            PagedListView {
                namePrefix: "categoriesWithVideos"
                spacing: 16
                model: root.cubit ? root.cubit.categories : null
                count: root.count
                loading: root.status === LoadStatus.Loading
                delegate: Column {
                    id: block
                    required property string title
                    required property string description
                    required property var videos
                    property bool expanded: false
                    width: ListView.view.width
                    CategoryTitleAndDescription { title: block.title; description: block.description }
                    MediaVideosList {
                        width: parent.width
                        videos: block.expanded ? block.videos : block.videos.slice(0, 4)
                        cubit: root.cubit
                    }
                    ExpandArrow {
                        visible: block.videos.length > 4
                        expanded: block.expanded
                        onTap: block.expanded = !block.expanded
                    }
                }
            }
            // Playlists: the order to sort by, then one card per playlist.
            ColumnLayout {
                spacing: 8
                CustomDropdown {
                    objectName: "playlistsOrder"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.topMargin: 10
                    hint: qsTr("Sort By")
                    choices: [{ label: qsTr("Latest adding date"), value: 0 },
                              { label: qsTr("Last video added"), value: 1 }]
                    selectedValue: root.sortChoice
                    onChosen: value => { root.sortChoice = value; root.cubit.sort(value) }
                }
                PagedListView {
                    namePrefix: "videoPlaylists"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: 12
                    model: root.cubit ? root.cubit.categories : null
                    count: root.count
                    loading: root.status === LoadStatus.Loading
                    delegate: PlaylistCard {
                        id: playlistCard
                        required property int categoryId
                        required property string title
                        required property string image
                        // The card's own countText takes the row's count.
                        required property var model
                        width: ListView.view.width
                        cardTitle: title
                        cardDescription: qsTr("Tamsel") + " -" + qsTr("Playlist")
                        cardImage: image
                        countText: playlistCard.model.countText
                        countOverCover: true
                        onTap: Context.pushNamed("/category-media", root.cubit.category(categoryId))
                    }
                }
            }
            // One page per playlist: its own list, loaded once.
            Repeater {
                model: root.cubit ? root.cubit.categories : null
                delegate: CategoryVideosView {
                    required property int categoryId
                    required property string title
                    required property string description
                    required property int index
                    active: root.tab === index + 2
                    playlistId: categoryId
                    playlistTitle: title
                    playlistDescription: description
                    cubit: root.cubit
                    playlists: root.playlists
                }
            }
        }
    }
}
