import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Tamsel

// "/favourites": the liked articles, videos and sessions in three tabs, each a grid loaded
// page by page as it is scrolled. A heart takes the item off at once.
Page {
    id: page
    title: qsTr("Favourites")
    Accessible.name: title

    property var route
    readonly property FavouritesCubit cubit: route ? route.holder("favouritesCubit") : null
    readonly property RecordsCubit recordsCubit: route ? route.holder("recordsCubit") : null
    readonly property RecordPlayerCubit player: route ? route.holder("recordPlayerCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: Column {
        width: page.width
        SidePageAppBar { title: page.title }
        TabBar {
            id: tabs
            objectName: "favouritesTabs"
            width: parent.width
            Material.accent: Theme.primaryColor
            Material.foreground: Theme.appBarForeground
            background: Rectangle { color: Theme.appBarBackground }
            AppTabButton { text: qsTr("Articles") }
            AppTabButton { text: qsTr("Videos") }
            AppTabButton { text: qsTr("Voices") }
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: tabs.currentIndex

        FavouritesGrid {
            objectName: "favouriteArticles"
            kind: 0
            cubit: page.cubit
            model: page.cubit ? page.cubit.articles : null
            status: page.cubit ? page.cubit.articlesStatus : LoadStatus.Idle
            errorText: page.cubit ? page.cubit.articlesError : ""
            delegate: FavouriteCard {
                required property int articleId
                required property string title
                required property string image
                width: GridView.view.cellWidth - 8
                height: GridView.view.cellHeight - 8
                cardTitle: title
                cardImage: image
                article: true
                onTap: page.cubit.openArticle(articleId)
                onUnlike: page.cubit.unlikeArticle(articleId)
            }
        }
        FavouritesGrid {
            objectName: "favouriteVideos"
            kind: 1
            cubit: page.cubit
            model: page.cubit ? page.cubit.videos : null
            status: page.cubit ? page.cubit.videosStatus : LoadStatus.Idle
            errorText: page.cubit ? page.cubit.videosError : ""
            delegate: FavouriteCard {
                required property int videoId
                required property string title
                required property string thumbnail
                required property string playerAddress
                objectName: "favouriteVideo" + videoId
                width: GridView.view.cellWidth - 8
                height: GridView.view.cellHeight - 8
                cardTitle: title
                cardImage: thumbnail
                playable: true
                onTap: videoDialog.play(playerAddress)
                onUnlike: page.cubit.unlikeVideo(videoId)
            }
        }
        FavouritesGrid {
            objectName: "favouriteSessions"
            kind: 2
            cubit: page.cubit
            model: page.cubit ? page.cubit.sessions : null
            status: page.cubit ? page.cubit.sessionsStatus : LoadStatus.Idle
            errorText: page.cubit ? page.cubit.sessionsError : ""
            delegate: FavouriteCard {
                required property int sessionId
                required property string title
                required property string image
                required property var session
                width: GridView.view.cellWidth - 8
                height: GridView.view.cellHeight - 8
                cardTitle: title
                cardImage: image
                playable: true
                onTap: {
                    // A session started here has no playlist.
                    if (page.player)
                        page.player.start(session, [])
                    Context.pushNamed("/records-player")
                }
                onUnlike: {
                    page.cubit.unlikeSession(sessionId)
                    if (page.recordsCubit)
                        page.recordsCubit.like(sessionId)
                }
            }
        }
    }

    FavouriteVideoDialog {
        id: videoDialog
        cubit: page.cubit
    }
}
