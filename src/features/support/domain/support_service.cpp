/*
 * Requests the frequently asked questions over GET and decodes the answer as FAQsResponse. The
 * class doing so is local to this source; create() returns it as the abstract SupportService,
 * built from the HTTP client and base address that its RestClient base takes.
 */
#include "features/support/domain/support_service.h"

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"
#include "features/support/data/repo/support_repository.h"
#include "features/support/domain/support_local_service.h"
#include "features/support/presentation/faq_cubit.h"
#include "features/support/presentation/support_cubit.h"

namespace tamsel {

namespace {

class SupportServiceImpl final : public SupportService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<FAQsResponse> getFAQs(std::optional<QString> type) override
    {
        QVariantMap query;
        // Without a type the query stays empty; with "guests" it holds type=guests.
        if (type)
            query.insert(QStringLiteral("type"), *type);
        return fetchJson<FAQsResponse>(HttpRequest::get(QStringLiteral("/FAQ"), query));
    }
};

} // namespace

std::shared_ptr<SupportService> SupportService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<SupportServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
