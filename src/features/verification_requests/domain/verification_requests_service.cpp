/*
 * Builds the HTTP requests for listing verification requests and deciding on them, and reads the
 * JSON answers into models. The implementation is hidden in this source; users get it through
 * create as the abstract interface.
 */
#include "features/verification_requests/domain/verification_requests_service.h"

#include "core/network/rest_client.h"

#include <QUrl>

namespace tamsel {

namespace {

// With "/accept-request/" and the id "a/b" the result is "/accept-request/a%2Fb": the slash is
// encoded and cannot start another segment.
QString withId(const char *path, const QString &id)
{
    // The id goes into the path as one segment.
    return QString::fromLatin1(path) + QString::fromUtf8(QUrl::toPercentEncoding(id));
}

// RestClient is a private base, so its request helpers do not show to users of the service.
class VerificationRequestsServiceImpl final : public VerificationRequestsService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<VerificationRequestsResponse> getVerificationRequests(int page, bool toRevise) override
    {
        QVariantMap query{{QStringLiteral("page"), page}};
        // The parameter is left out rather than sent as 0: page 2 gives page=2, and with toRevise
        // page=2&to_revise=1.
        if (toRevise)
            query.insert(QStringLiteral("to_revise"), 1);
        return fetchJson<VerificationRequestsResponse>(HttpRequest::get(QStringLiteral("/female-verify-requests"), query));
    }
    QCoro::Task<GeneralResponseModel> acceptRequest(QString id) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::get(withId("/accept-request/", id)));
    }
    QCoro::Task<GeneralResponseModel> rejectRequest(QString id) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::get(withId("/decline-request/", id)));
    }
    QCoro::Task<GeneralResponseModel> pendRequest(QString id) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::get(withId("/sent-to-revise/", id)));
    }
};

} // namespace

std::shared_ptr<VerificationRequestsService> VerificationRequestsService::create(std::shared_ptr<HttpClient> dio,
                                                                                 QString baseUrl)
{
    return std::make_shared<VerificationRequestsServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
