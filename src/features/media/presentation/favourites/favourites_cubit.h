#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/paged_list_model.h"
#include "core/models/paged_feed.h"
#include "core/network/network_result.h"
#include "features/media/data/models/liked_models.h"

#include <QCoroTask>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class FavouritesRepo;
class WebEngineRuntime;

// The favourites' states, beside the lists' own (a video's or a session's like there).
namespace media::favourites {
TAMSEL_SIMPLE_STATE(FavouritesInitial)
TAMSEL_SIMPLE_STATE(GetLikedArticlesLoading)
TAMSEL_SIMPLE_STATE(GetLikedArticlesSuccess)
TAMSEL_MESSAGE_STATE(GetLikedArticlesError)
TAMSEL_SIMPLE_STATE(GetLikedVideosLoading)
TAMSEL_SIMPLE_STATE(GetLikedVideosSuccess)
TAMSEL_MESSAGE_STATE(GetLikedVideosError)
TAMSEL_SIMPLE_STATE(GetLikedSessionsLoading)
TAMSEL_SIMPLE_STATE(GetLikedSessionsSuccess)
TAMSEL_MESSAGE_STATE(GetLikedSessionsError)
TAMSEL_SIMPLE_STATE(LikeArticleLoading)
TAMSEL_SIMPLE_STATE(LikeArticleSuccess)
TAMSEL_SIMPLE_STATE(LikeArticleError)
TAMSEL_SIMPLE_STATE(LikeVideoLoading)
TAMSEL_SIMPLE_STATE(LikeVideoSuccess)
TAMSEL_SIMPLE_STATE(LikeVideoError)
TAMSEL_SIMPLE_STATE(LikeSessionSuccess)
} // namespace media::favourites

// The favourites page: the liked articles, videos and sessions, each a list of pages of 10
// loaded as its grid is scrolled to the end. A heart takes the item off at once and tells
// the server (which toggles the like). One per opening of the page.
class FavouritesCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the route")
    // Roles: articleId, title, image, pinned.
    Q_PROPERTY(tamsel::PagedListModelBase *articles READ articlesModel CONSTANT)
    // Roles: videoId, title, thumbnail, link, playerAddress (the embedded player's address,
    // empty when the video has no usable id).
    Q_PROPERTY(tamsel::PagedListModelBase *videos READ videosModel CONSTANT)
    // Roles: sessionId, title, image, session (the map the player takes).
    Q_PROPERTY(tamsel::PagedListModelBase *sessions READ sessionsModel CONSTANT)
    Q_PROPERTY(tamsel::LoadStatusQml::Value articlesStatus READ articlesStatus NOTIFY statusChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value videosStatus READ videosStatus NOTIFY statusChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value sessionsStatus READ sessionsStatus NOTIFY statusChanged)
    Q_PROPERTY(QString articlesError READ articlesError NOTIFY statusChanged)
    Q_PROPERTY(QString videosError READ videosError NOTIFY statusChanged)
    Q_PROPERTY(QString sessionsError READ sessionsError NOTIFY statusChanged)
    // What the video dialog shows.
    Q_PROPERTY(tamsel::FavouritesCubit::PlayerView playerView READ playerView NOTIFY playerViewChanged)
    // The player's page ended or could not be loaded: the dialog says the video cannot be played.
    Q_PROPERTY(bool playerFailed READ playerFailed NOTIFY playerViewChanged)

public:
    enum PlayerView {
        PlayerClosed,
        // The embedded player, playing.
        Player,
        // The video has no id of the video service.
        Unplayable,
        // The web engine cannot start on this machine: no player is made.
        EngineUnavailable,
        // The player's page process ended, or could not start: the player is taken down.
        PageEnded,
        // The player's page could not be loaded (no connection, the service refused it).
        PageNotLoaded,
    };
    Q_ENUM(PlayerView)

    // The web view's load states, as Qt WebEngine numbers them (QWebEngineLoadingInfo).
    enum class PageLoad { started = 0, stopped = 1, succeeded = 2, failed = 3 };

    // The player is a web view of `engine`.
    FavouritesCubit(std::shared_ptr<FavouritesRepo> repository, std::shared_ptr<WebEngineRuntime> engine);
    ~FavouritesCubit() override;

    // The next page of each kind; nothing while one is on its way or after the last.
    QCoro::Task<void> getLikedArticles() { return m_articlesFeed.load(); }
    QCoro::Task<void> getLikedVideos() { return m_videosFeed.load(); }
    QCoro::Task<void> getLikedSessions() { return m_sessionsFeed.load(); }
    // Takes the item off at once, then toggles the like on the server.
    QCoro::Task<void> likeArticle(int articleId);
    QCoro::Task<void> likeVideo(int videoId);
    void removeLikedSession(int sessionId);

    // For the views: 0 articles, 1 videos, 2 sessions.
    Q_INVOKABLE void load(int kind);
    Q_INVOKABLE void unlikeArticle(int articleId);
    // Opens the liked article's page (marked as opened from the favourites).
    Q_INVOKABLE void openArticle(int articleId) const;
    Q_INVOKABLE void unlikeVideo(int videoId);
    Q_INVOKABLE void unlikeSession(int sessionId) { removeLikedSession(sessionId); }
    // The embedded player of a liked video, shown in the page's player dialog: whether it
    // may show `url` in its own frame (a link that leaves it goes nowhere).
    Q_INVOKABLE bool playerKeeps(const QUrl &url) const;
    // The video dialog opens on a row's player address: the player, when the address is the
    // service's and the web engine can start here (the engine then counts it as a view until
    // the dialog closes).
    Q_INVOKABLE void openPlayer(const QString &address);
    Q_INVOKABLE void closePlayer();
    // What the player's web view tells: its page process ended (`status` and `exitCode` as the
    // engine gives them; it never started when the engine could not launch it), and each change
    // of its page's load (`status` a `PageLoad`). While the player shows, either failure takes it
    // down and the dialog says why.
    Q_INVOKABLE void playerPageEnded(int status, int exitCode);
    Q_INVOKABLE void playerLoadChanged(int status, const QString &error);
    PlayerView playerView() const { return m_playerView; }
    bool playerFailed() const { return m_playerView == PageEnded || m_playerView == PageNotLoaded; }

    PagedListModelBase *articlesModel() { return &m_articles; }
    PagedListModelBase *videosModel() { return &m_videos; }
    PagedListModelBase *sessionsModel() { return &m_sessions; }
    LoadStatus articlesStatus() const { return m_articles.status(); }
    LoadStatus videosStatus() const { return m_videos.status(); }
    LoadStatus sessionsStatus() const { return m_sessions.status(); }
    QString articlesError() const { return m_articles.errorMessage(); }
    QString videosError() const { return m_videos.errorMessage(); }
    QString sessionsError() const { return m_sessions.errorMessage(); }

    const QList<LikedArticleModel> &articles() const { return m_articles.items(); }
    const QList<LikedVideoModel> &videos() const { return m_videos.items(); }
    const QList<SessionModel> &sessions() const { return m_sessions.items(); }

signals:
    void statusChanged();
    void playerViewChanged();

private:
    void setPlayerView(PlayerView view);
    template <class Item, class Loading, class Error, class Response>
    QCoro::Task<FetchedPage<Item>> fetchPage(QCoro::Task<NetworkResult<Response>> request, const char *failureLine);
    QCoro::Task<FetchedPage<SessionModel>> fetchSessionsPage(int page);

    PagedListModel<LikedArticleModel, int> m_articles;
    PagedListModel<LikedVideoModel, int> m_videos;
    PagedListModel<SessionModel, int> m_sessions;
    std::shared_ptr<FavouritesRepo> m_repository;
    std::shared_ptr<WebEngineRuntime> m_engine;
    PlayerView m_playerView = PlayerClosed;
    PagedFeed<LikedArticleModel, int> m_articlesFeed;
    PagedFeed<LikedVideoModel, int> m_videosFeed;
    PagedFeed<SessionModel, int> m_sessionsFeed;
};

} // namespace tamsel
