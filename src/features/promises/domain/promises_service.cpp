/*
 * Turns the promises' calls into HTTP requests and reads the JSON replies into their response
 * models. Reads go out as GET, with filters in a query map; changes go out as POST, with the id in
 * the path or a model written as a JSON body. The implementation is hidden in this file and handed
 * out by create() as the abstract service.
 */
#include "features/promises/domain/promises_service.h"

#include "core/network/rest_client.h"

namespace tamsel {

namespace {

// The action must be plain Latin-1 text without slashes to stay one path segment: 12 and "like"
// give "/stories/12/like".
QString storyPath(int id, const char *action)
{
    return QStringLiteral("/stories/%1/%2").arg(id).arg(QLatin1String(action));
}

// RestClient is a private base, so holders of the service see the promises' calls but not
// fetchJson.
class PromisesServiceImpl final : public PromisesService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<PromisesResponse> getPromises(int page, QString type, std::optional<int> hashtagId,
                                              std::optional<QString> gender) override
    {
        QVariantMap query{{QStringLiteral("page"), page}, {QStringLiteral("type"), type}};
        // The test is for presence, not value: a hashtag id of 0 would still be sent, while an
        // empty optional adds no key.
        if (hashtagId)
            query.insert(QStringLiteral("hashtags[]"), *hashtagId);
        if (gender)
            query.insert(QStringLiteral("gender"), *gender);
        return fetchJson<PromisesResponse>(HttpRequest::get(QStringLiteral("/stories"), query));
    }

    QCoro::Task<PromisesInstructionsResponse> getPromisesInstructions() override
    {
        return fetchJson<PromisesInstructionsResponse>(HttpRequest::get(QStringLiteral("/stories/instructions")));
    }

    QCoro::Task<HashtagsResponse> getPromisesHashtags() override
    {
        return fetchJson<HashtagsResponse>(HttpRequest::get(QStringLiteral("/hashtags")));
    }

    QCoro::Task<GeneralResponseModel> createPromise(CreatePromiseRequestModel body) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/stories"), QJsonValue(body.toJson())));
    }

    QCoro::Task<LikePromiseResponse> likePromise(int id) override
    {
        return fetchJson<LikePromiseResponse>(HttpRequest::post(storyPath(id, "like")));
    }

    QCoro::Task<LikePromiseResponse> bookMarkPromise(int id) override
    {
        return fetchJson<LikePromiseResponse>(HttpRequest::post(storyPath(id, "bookmark")));
    }

    // Unlike a like or a bookmark, pinning names its promises in the body, so the path holds no
    // id.
    QCoro::Task<GeneralResponseModel> pinPromise(PinPromiseRequest body) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/stories/pin-posts"), QJsonValue(body.toJson())));
    }

    QCoro::Task<GeneralResponseModel> unPinPromise(PinPromiseRequest body) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/stories/unpin-posts"), QJsonValue(body.toJson())));
    }

    QCoro::Task<PromisesTimerResponse> getPromisesTimer() override
    {
        return fetchJson<PromisesTimerResponse>(HttpRequest::get(QStringLiteral("/story-remaining-time")));
    }
};

} // namespace

std::shared_ptr<PromisesService> PromisesService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<PromisesServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
