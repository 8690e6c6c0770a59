/*
 * Maps each counter operation to one HTTP request. The JSON calls pass their request to fetchJson
 * with the reply type to read, while the certificate download sends its own request and returns
 * the body as bytes.
 */
#include "features/counter/domain/counter_service.h"

#include "core/network/rest_client.h"
#include "core/utilities/app_session.h"

#include <QUrl>

namespace tamsel {

namespace {

// The client base is private, so callers holding a CounterService see the endpoints but not the
// request helpers.
class CounterServiceImpl final : public CounterService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<GeneralResponseModel> setCounter(QVariantMap query) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::get(QStringLiteral("/user/recovery_counter"), query));
    }
    QCoro::Task<GeneralResponseModel> addVictory() override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/victory")));
    }
    QCoro::Task<GeneralResponseModel> addSlip() override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/slip-day")));
    }
    QCoro::Task<GeneralResponseModel> resetCounter() override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/user/reset_counter")));
    }
    QCoro::Task<CertificatesResponse> getCertificates(QVariantMap query) override
    {
        return fetchJson<CertificatesResponse>(HttpRequest::get(QStringLiteral("/certificates"), query));
    }
    QCoro::Task<WarTitlesResponse> getWarTitles() override
    {
        return fetchJson<WarTitlesResponse>(HttpRequest::get(QStringLiteral("/my-war-titles")));
    }
    QCoro::Task<QByteArray> downloadCertificate(QString certificateId) override
    {
        // Encoding keeps the id within one path segment: "a/b" becomes "a%2Fb". The encoded result
        // is plain ASCII, so fromLatin1 loses nothing.
        HttpRequest request = HttpRequest::get(QStringLiteral("/certificates/")
                                               + QString::fromLatin1(QUrl::toPercentEncoding(certificateId))
                                               + QStringLiteral("/download"));
        // The reply is a picture, not JSON, which is why this call bypasses fetchJson and takes
        // rawBody below.
        request.responseType = ResponseType::bytes;
        request.headers.set(QStringLiteral("content-type"), QStringLiteral("image/jpeg"));
        // Read for each download, so a changed app language applies from the next request.
        request.headers.set(QStringLiteral("X-App-Locale"), session().appLanguage);
        const HttpResponse response = co_await send(std::move(request));
        co_return response.rawBody;
    }
};

} // namespace

// Both arguments are moved on to the inherited RestClient constructor.
std::shared_ptr<CounterService> CounterService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<CounterServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
