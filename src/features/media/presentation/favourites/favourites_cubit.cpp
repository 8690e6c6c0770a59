/*
 * Runs the favourites page: three paged lists of liked items, the un-likes that take rows out of
 * them, and the dialog that plays a liked video. Each list has a feed that asks for a page through
 * a fetch coroutine; the coroutine emits the loading and error states, and the feed's landed
 * callback emits success. An un-like removes its row first and then sends the request, so the list
 * doesn't wait for the server. The dialog is a small state of its own, m_playerView, and its
 * Player value must stay paired with the view count kept by the web engine.
 */
#include "features/media/presentation/favourites/favourites_cubit.h"
#include "features/media/presentation/videos/video_opening.h"

#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "core/platform/web_engine/web_engine_runtime.h"
#include "core/router/page_arguments.h"
#include "core/router/root_navigator.h"
#include "core/utilities/utils.h"
#include "core/utilities/web_address.h"
#include "features/media/data/repo/media_repos.h"

#include <QUrl>

namespace tamsel {

using namespace media;

// Each list gets a key function and a table of roles for its rows. The key is the item's id, the
// value later used to find or remove a row; an article or video without an id gets key 0. Missing
// texts become empty strings, so a row never has to handle an absent value. The feeds keep
// pointers to these lists and callbacks that capture this.
FavouritesCubit::FavouritesCubit(std::shared_ptr<FavouritesRepo> repository, std::shared_ptr<WebEngineRuntime> engine)
    : Cubit(std::make_shared<favourites::FavouritesInitial>())
    , m_articles([](const LikedArticleModel &a) { return a.id.value_or(0); },
                 {{"articleId", [](const LikedArticleModel &a) { return QVariant(a.id.value_or(0)); }},
                  {"title", [](const LikedArticleModel &a) { return QVariant(a.title.value_or(QString())); }},
                  {"image", [](const LikedArticleModel &a) { return QVariant(a.image.value_or(QString())); }},
                  {"pinned", [](const LikedArticleModel &a) { return QVariant(a.pinned.value_or(false)); }}})
    , m_videos([](const LikedVideoModel &v) { return v.id.value_or(0); },
               {{"videoId", [](const LikedVideoModel &v) { return QVariant(v.id.value_or(0)); }},
                {"title", [](const LikedVideoModel &v) { return QVariant(v.title.value_or(QString())); }},
                {"thumbnail",
                 [](const LikedVideoModel &v) {
                     // An absent and an empty YouTube id both give an empty thumbnail, so no image
                     // address is built from nothing.
                     return QVariant(v.youtubeId && !v.youtubeId->isEmpty() ? Utils::getYoutubeThumbnail(*v.youtubeId) : QString());
                 }},
                {"link", [](const LikedVideoModel &v) { return QVariant(v.link.value_or(QString())); }},
                {"playerAddress",
                 [](const LikedVideoModel &v) { return QVariant(videoPlayerAddress(v.youtubeId.value_or(QString())).toString()); }}})
    , m_sessions([](const SessionModel &s) { return s.id; },
                 {{"sessionId", [](const SessionModel &s) { return QVariant(s.id); }},
                  {"title", [](const SessionModel &s) { return QVariant(s.title.value_or(QString())); }},
                  {"image", [](const SessionModel &s) { return QVariant(s.image.value_or(QString())); }},
                  {"session", [](const SessionModel &s) { return QVariant(s.toVariant()); }}})
    , m_repository(std::move(repository))
    , m_engine(std::move(engine))
    , m_articlesFeed(
          &m_articles, [this] { return begin(); },
          [this](int page) {
              // The repository call is evaluated as an argument, so the request is made before
              // fetchPage emits its loading state.
              return fetchPage<LikedArticleModel, favourites::GetLikedArticlesLoading, favourites::GetLikedArticlesError>(
                  m_repository->getLikedArticles(page), "Get liked articles error: ");
          },
          "liked articles")
    , m_videosFeed(
          &m_videos, [this] { return begin(); },
          [this](int page) {
              return fetchPage<LikedVideoModel, favourites::GetLikedVideosLoading, favourites::GetLikedVideosError>(
                  m_repository->getLikedVideos(page), "Get liked videos error: ");
          },
          "liked videos")
    // Each page adds to the sessions shown (it never replaces them).
    , m_sessionsFeed(
          &m_sessions, [this] { return begin(); }, [this](int page) { return fetchSessionsPage(page); }, "liked sessions")
{
    // The lists hold different item types, so they are walked through their common base to relay
    // each status change as one signal.
    for (PagedListModelBase *list : std::initializer_list<PagedListModelBase *>{&m_articles, &m_videos, &m_sessions})
        connect(list, &PagedListModelBase::statusChanged, this, &FavouritesCubit::statusChanged);
    // Success is emitted from here and not by the fetch coroutines, which return their page to the
    // feed first.
    m_articlesFeed.onLanded([this] { emitNew<favourites::GetLikedArticlesSuccess>(); });
    m_videosFeed.onLanded([this] { emitNew<favourites::GetLikedVideosSuccess>(); });
    m_sessionsFeed.onLanded([this] { emitNew<favourites::GetLikedSessionsSuccess>(); });
}

FavouritesCubit::~FavouritesCubit()
{
    // The page went with its dialog open.
    closePlayer();
}

// One page of a kind: the request, and the error text it leaves. The error states carry the
// text.
template <class Item, class Loading, class Error, class Response>
QCoro::Task<FetchedPage<Item>> FavouritesCubit::fetchPage(QCoro::Task<NetworkResult<Response>> request, const char *failureLine)
{
    // Held in a local so that it lasts across the wait, until the coroutine returns.
    const auto op = begin();
    emitNew<Loading>();
    NetworkResult<Response> result = co_await std::move(request);
    // The failure has to be logged here, because the next step moves the result away.
    if (result.isFailure())
        qCDebug(lcNet).noquote() << failureLine << NetworkExceptions::caseName(result.error().kind());
    FetchedPage<Item> fetched = fetchedPageOf<Item>(std::move(result)); // a refusal ends the load too
    // Covers both a failed request and an answer the server refused, since both leave an error
    // text in the page.
    if (fetched.error)
        emitNew<Error>(*fetched.error);
    co_return fetched;
}

// The sessions read every answer as a page but one that succeeds without data: a refusal
// with data lists its items, one without ends the list.
QCoro::Task<FetchedPage<SessionModel>> FavouritesCubit::fetchSessionsPage(int page)
{
    const auto op = begin();
    emitNew<favourites::GetLikedSessionsLoading>();
    NetworkResult<LikedSessionsResponse> result = co_await m_repository->getLikedSessions(page);
    // A failed request has no answer to read, so it leaves before data() is touched.
    if (result.isFailure()) {
        qCDebug(lcNet).noquote() << "Get liked sessions error: " << NetworkExceptions::caseName(result.error().kind());
        const QString message = NetworkExceptions::getErrorMessage(result.error());
        emitNew<favourites::GetLikedSessionsError>(message);
        co_return FetchedPage<SessionModel>::failed(message);
    }
    LikedSessionsResponse &answer = result.data();
    // Success without data counts as a failed load and shows the server's own message.
    if (answer.success && !answer.data) {
        emitNew<favourites::GetLikedSessionsError>(answer.message);
        co_return FetchedPage<SessionModel>::failed(answer.message);
    }
    // Only a refusal can get here without data; it returns an empty page with no error text.
    if (!answer.data)
        co_return FetchedPage<SessionModel>{};
    // Read before the items are moved out, since the next line empties the answer it depends on.
    const bool hasMore = answer.data->hasMore();
    co_return FetchedPage<SessionModel>{std::move(*answer.data).itemsOrEmpty(), hasMore, {}};
}

QCoro::Task<void> FavouritesCubit::likeArticle(int articleId)
{
    const auto op = begin();
    if (isIn<favourites::LikeArticleLoading>())
        co_return; // an un-like on its way: the heart waits for its answer
    // The row goes before the answer is known. A failed request changes only the state emitted
    // below; this method doesn't put the row back.
    m_articles.removeByKey(articleId);
    emitNew<favourites::LikeArticleLoading>();
    const auto result = co_await m_repository->likeArticle(QString::number(articleId));
    if (result.isFailure())
        qCDebug(lcNet).noquote() << "Like article error: " << NetworkExceptions::caseName(result.error().kind());
    // Two checks are needed: the request must have succeeded and the answer's own status must be
    // true. A delivered answer with status false is still an error.
    if (result.isSuccess() && result.data().status)
        emitNew<favourites::LikeArticleSuccess>();
    else
        emitNew<favourites::LikeArticleError>();
}

QCoro::Task<void> FavouritesCubit::likeVideo(int videoId)
{
    // Unlike the articles, several video un-likes can be under way at once, each with its own
    // request.
    const auto op = begin();
    m_videos.removeByKey(videoId);
    emitNew<favourites::LikeVideoLoading>();
    const auto result = co_await m_repository->likeVideo(QString::number(videoId));
    if (result.isFailure())
        qCDebug(lcNet).noquote() << "Like Video error: " << NetworkExceptions::caseName(result.error().kind());
    if (result.isSuccess() && result.data().status)
        emitNew<favourites::LikeVideoSuccess>();
    else
        emitNew<favourites::LikeVideoError>();
}

// Sends no request: it only drops the row and reports success, for a like already changed
// elsewhere.
void FavouritesCubit::removeLikedSession(int sessionId)
{
    m_sessions.removeByKey(sessionId);
    emitNew<favourites::LikeSessionSuccess>();
}

void FavouritesCubit::load(int kind)
{
    // The kinds are 0 for articles, 1 for videos and 2 for sessions; any other number does
    // nothing. The load runs detached, so the caller doesn't wait for it.
    switch (kind) {
    case 0:
        runDetached(getLikedArticles(), "liked articles");
        break;
    case 1:
        runDetached(getLikedVideos(), "liked videos");
        break;
    case 2:
        runDetached(getLikedSessions(), "liked sessions");
        break;
    default:
        break;
    }
}

void FavouritesCubit::unlikeArticle(int articleId)
{
    runDetached(likeArticle(articleId), "article unlike");
}

void FavouritesCubit::unlikeVideo(int videoId)
{
    runDetached(likeVideo(videoId), "video unlike");
}

void FavouritesCubit::openArticle(int articleId) const
{
    // Null when the list no longer holds the article, for example after an un-like; then nothing
    // opens.
    const LikedArticleModel *liked = m_articles.find(articleId);
    RootNavigator *navigator = rootNavigator();
    if (!liked || !navigator || isClosed())
        return;
    // The article page reads the rest itself; it gets what the favourites know.
    SingleArticleArgs args;
    // A missing value becomes an invalid QVariant and not 0 or false, so the article page can tell
    // unknown views from zero views. The values are copied out of the row before the push, so the
    // page doesn't depend on the row staying in the list.
    args.article = QVariantMap{{QStringLiteral("id"), articleId},
                               {QStringLiteral("pinned"), liked->pinned ? QVariant(*liked->pinned) : QVariant()},
                               {QStringLiteral("image"), liked->image ? QVariant(*liked->image) : QVariant()},
                               {QStringLiteral("views"), liked->views ? QVariant(*liked->views) : QVariant()},
                               {QStringLiteral("likes_count"), liked->likesCount ? QVariant(*liked->likesCount) : QVariant()},
                               {QStringLiteral("is_liked"), liked->isLiked ? QVariant(*liked->isLiked) : QVariant()}};
    args.fromFavourites = true;
    args.articleId = QString::number(articleId);
    args.title = liked->title.value_or(QString());
    navigator->push(QStringLiteral("/single-article"), QVariant::fromValue(args));
}

// The same test that openPlayer applies to the first address, so opening and later navigation
// follow one rule.
bool FavouritesCubit::playerKeeps(const QUrl &url) const
{
    return staysInVideoPlayer(url);
}

void FavouritesCubit::openPlayer(const QString &address)
{
    // Closes any earlier player first, so its engine view is released before a new one is counted.
    // It also leaves the view at PlayerClosed, which makes every branch below a real change.
    closePlayer();
    // The address is tested before the engine, so an unplayable link is reported as such even when
    // the engine can't start.
    if (!staysInVideoPlayer(QUrl(address)))
        m_playerView = Unplayable;
    else if (!m_engine || !m_engine->canStart())
        m_playerView = EngineUnavailable;
    else {
        // The only place that enters Player, and the only branch that counts a view. It needs a
        // non-null engine, which is why setPlayerView can use m_engine unchecked when it leaves
        // Player.
        m_playerView = Player;
        m_engine->viewOpened();
    }
    emit playerViewChanged();
}

void FavouritesCubit::closePlayer()
{
    setPlayerView(PlayerClosed);
}

void FavouritesCubit::setPlayerView(PlayerView view)
{
    // Makes a repeated close harmless: the second call finds PlayerClosed and returns, so
    // viewClosed runs once for each viewOpened.
    if (m_playerView == view)
        return;
    // The engine counts the player as a view for as long as it shows.
    if (m_playerView == Player)
        m_engine->viewClosed();
    m_playerView = view;
    emit playerViewChanged();
}

void FavouritesCubit::playerPageEnded(int status, int exitCode)
{
    // A page that ends while the dialog closes ends as asked.
    if (m_playerView != Player)
        return;
    qCWarning(lcPlatform) << "video player's page process ended: status" << status << "exit code" << exitCode;
    // Leaving Player through setPlayerView also releases the engine's view; a direct assignment
    // would leave it counted.
    setPlayerView(PageEnded);
}

void FavouritesCubit::playerLoadChanged(int status, const QString &error)
{
    // Only a failed load of a showing player matters; other load steps, and reports that arrive
    // after the dialog has closed or changed, are ignored.
    if (m_playerView != Player || status != int(PageLoad::failed))
        return;
    qCWarning(lcNet).noquote() << "video player's page not loaded:" << error;
    setPlayerView(PageNotLoaded);
}

} // namespace tamsel
