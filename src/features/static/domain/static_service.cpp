/*
 * Fetches the two static pages over GET and decodes each answer as a StaticPageResponse. The
 * implementing class is hidden here and handed out by create() as the abstract service, so callers
 * depend on the interface alone.
 */
#include "features/static/domain/static_service.h"

#include "core/network/rest_client.h"

namespace tamsel {

namespace {

// RestClient is a private base: its request helpers serve the two calls and stay out of callers'
// reach.
class StaticServiceImpl final : public StaticService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<StaticPageResponse> getTerms() override
    {
        // The page kind is never given: an entry without a value is not sent.
        const QVariantMap query{{QStringLiteral("type"), QVariant()}};
        return fetchJson<StaticPageResponse>(HttpRequest::get(QStringLiteral("/page/terms"), query));
    }

    QCoro::Task<StaticPageResponse> getPrivacy() override
    {
        return fetchJson<StaticPageResponse>(HttpRequest::get(QStringLiteral("/page/privacy")));
    }
};

} // namespace

std::shared_ptr<StaticService> StaticService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<StaticServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "features/static/data/repo/static_repository.h"
#include "features/static/presentation/static_pages_cubit.h"

namespace tamsel {

} // namespace tamsel
