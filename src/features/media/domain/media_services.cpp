/*
 * Turns each media call into one HTTP request and reads the JSON answer into the response type
 * named in the fetchJson call. The concrete classes stay hidden in this unnamed namespace, so
 * other code gets them through the create functions as plain interfaces. Each inherits RestClient
 * privately, which supplies the constructor and fetchJson without showing them in the interface.
 * Text ids pass through pathPart before they enter a path, while numbers and query values go in
 * directly.
 */
#include "features/media/domain/media_services.h"

#include "core/network/rest_client.h"

#include <QUrl>

namespace tamsel {

namespace {

// Escapes an id so that it stays one path segment: "a/b" becomes "a%2Fb", where a bare slash would
// add a segment and change the route. The encoded bytes are plain ASCII, so the Latin-1 conversion
// loses nothing.
QString pathPart(const QString &id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}


class SessionsServiceImpl final : public SessionsService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<SessionsCategoriesResponse> getSessionsCategories() override
    {
        return fetchJson<SessionsCategoriesResponse>(HttpRequest::get(QStringLiteral("/sessions")));
    }
    QCoro::Task<GeneralResponseModel> likeSession(int id) override
    {
        // A session id is an int, so its digits need no escaping in the path.
        return fetchJson<GeneralResponseModel>(HttpRequest::get(QStringLiteral("/like-session/%1").arg(id)));
    }
    QCoro::Task<GeneralResponseModel> finishSession(int id) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::get(QStringLiteral("/finished-session/%1").arg(id)));
    }
    QCoro::Task<GeneralResponseModel> unFinishSession(int id) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::get(QStringLiteral("/unfinished-session/%1").arg(id)));
    }
};

class MediaServiceImpl final : public MediaService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<AllMediaResponse> getAllMedia() override
    {
        return fetchJson<AllMediaResponse>(HttpRequest::get(QStringLiteral("/videos")));
    }
    QCoro::Task<CategoryMediaResponse> getCategoryMedia(QString categoryId) override
    {
        // The id travels as a query value here, not as a path segment, so pathPart isn't applied.
        // The path is the same as for the full list, and only this query narrows the answer to one
        // playlist.
        const QVariantMap query{{QStringLiteral("category"), categoryId}};
        return fetchJson<CategoryMediaResponse>(HttpRequest::get(QStringLiteral("/videos"), query));
    }
    QCoro::Task<GeneralResponseModel> setWatched(QString id, bool watched) override
    {
        // Both prefixes end in a slash because the id is appended directly: id "7" gives
        // /watch-video/7 when watched is true and /unwatch-video/7 when it is false.
        const QString path = watched ? QStringLiteral("/watch-video/") : QStringLiteral("/unwatch-video/");
        return fetchJson<GeneralResponseModel>(HttpRequest::get(path + pathPart(id)));
    }
    QCoro::Task<GeneralResponseModel> likeVideo(QString id) override
    {
        // For id "7" the path is /videos/7//like. The slash pair is deliberate, so don't tidy it
        // away.
        return fetchJson<GeneralResponseModel>(
            HttpRequest::post(QStringLiteral("/videos/") + pathPart(id) + QStringLiteral("//like")));
    }
};

class FavouritesServiceImpl final : public FavouritesService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<LikerArticlesResponse> getLikedArticles(int page) override
    {
        return fetchJson<LikerArticlesResponse>(HttpRequest::get(QStringLiteral("/user/favorites/article"), paged(page)));
    }
    QCoro::Task<LikedVideosResponse> getLikedVideos(int page) override
    {
        return fetchJson<LikedVideosResponse>(HttpRequest::get(QStringLiteral("/user/favorites/video"), paged(page)));
    }
    QCoro::Task<LikedSessionsResponse> getLikedSessions(int page) override
    {
        return fetchJson<LikedSessionsResponse>(HttpRequest::get(QStringLiteral("/user/favorites/sessions"), paged(page)));
    }
    QCoro::Task<GeneralResponseModel> likeArticle(QString id) override
    {
        return fetchJson<GeneralResponseModel>(
            HttpRequest::post(QStringLiteral("/articles/") + pathPart(id) + QStringLiteral("//like")));
    }
    QCoro::Task<GeneralResponseModel> likeVideo(QString id) override
    {
        return fetchJson<GeneralResponseModel>(
            HttpRequest::post(QStringLiteral("/videos/") + pathPart(id) + QStringLiteral("//like")));
    }

private:
    // The query shared by the three lists, so they all page alike: page 3 asks for page=3 and
    // per_page=10. The page number isn't checked or shifted here.
    static QVariantMap paged(int page) { return {{QStringLiteral("page"), page}, {QStringLiteral("per_page"), kPageSize}}; }
};

} // namespace

// Both arguments go to the constructor inherited from RestClient; the caller holds the result only
// as the interface.
std::shared_ptr<FavouritesService> FavouritesService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<FavouritesServiceImpl>(std::move(dio), std::move(baseUrl));
}

std::shared_ptr<SessionsService> SessionsService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<SessionsServiceImpl>(std::move(dio), std::move(baseUrl));
}

std::shared_ptr<MediaService> MediaService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<MediaServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
