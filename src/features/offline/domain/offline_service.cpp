/*
 * Supplies the concrete class behind OfflineService and hands it out through create(), so callers
 * know only the interface.
 */
#include "features/offline/domain/offline_service.h"

#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/helpers/database_helper.h"
#include "core/network/dio_factory.h"
#include "core/network/network_info.h"
#include "core/network/rest_client.h"
#include "features/offline/data/repo/offline_local_service.h"
#include "features/offline/data/repo/offline_repo.h"
#include "features/offline/presentation/offline_cubit.h"

namespace tamsel {

namespace {

// RestClient is a private base, so its request helpers cannot be reached from outside this class.
// The inherited constructors let create() pass the client and base URL straight through.
class OfflineServiceImpl final : public OfflineService, private RestClient {
public:
    using RestClient::RestClient;
};

} // namespace

std::shared_ptr<OfflineService> OfflineService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<OfflineServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
