/*
 * Implements the manual's service on RestClient and hides the class behind create, so callers
 * depend on the interface alone.
 */
#include "features/manual/domain/app_manual_service.h"

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/rest_client.h"
#include "features/manual/data/repo/app_manual_repo.h"
#include "features/manual/presentation/app_manual_cubit.h"

namespace tamsel {

namespace {

// The private base keeps the request helpers away from callers; its inherited constructor takes
// the client and base address from create.
class AppManualServiceImpl final : public AppManualService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<AppInstructionsResponse> getInstructions() override
    {
        return fetchJson<AppInstructionsResponse>(HttpRequest::get(QStringLiteral("/instructions")));
    }
};

} // namespace

std::shared_ptr<AppManualService> AppManualService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<AppManualServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
