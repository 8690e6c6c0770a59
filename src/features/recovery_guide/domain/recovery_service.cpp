/*
 * Builds the requests for the guide's list and for a video's like, and leaves sending and parsing
 * to RestClient. The implementing class is local to this file: callers get it from
 * RecoveryService::create and see only the interface.
 */
#include "features/recovery_guide/domain/recovery_service.h"

#include "core/network/rest_client.h"

#include <QUrl>

namespace tamsel {

namespace {

// An empty optional becomes an invalid QVariant, which stands for a query value that was not
// given; 20 becomes a QVariant holding 20.
QVariant optionalValue(const std::optional<int> &value)
{
    return value ? QVariant(*value) : QVariant();
}

class RecoveryServiceImpl final : public RecoveryService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<CategoryMediaResponse> getRecoveryGuide(std::optional<int> perPage, std::optional<int> page) override
    {
        return fetchJson<CategoryMediaResponse>(HttpRequest::get(
            QStringLiteral("/recovery_guide"),
            {{QStringLiteral("per_page"), optionalValue(perPage)}, {QStringLiteral("page"), optionalValue(page)}}));
    }

    // An id such as "a/b" is sent as /videos/a%2Fb//like.
    QCoro::Task<GeneralResponseModel> likeVideo(QString id) override
    {
        // The id comes from the server's answer: encoded, it stays one path segment.
        return fetchJson<GeneralResponseModel>(HttpRequest::post(
            QStringLiteral("/videos/") + QString::fromLatin1(QUrl::toPercentEncoding(id)) + QStringLiteral("//like")));
    }
};

} // namespace

std::shared_ptr<RecoveryService> RecoveryService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<RecoveryServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
