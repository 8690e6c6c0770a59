/*
 * Runs the service call through guardCall, so callers check a NetworkResult instead of catching
 * exceptions.
 */
#include "features/manual/data/repo/app_manual_repo.h"

namespace tamsel {

AppManualRepo::AppManualRepo(std::shared_ptr<AppManualService> service) : m_service(std::move(service)) {}

QCoro::Task<NetworkResult<AppInstructionsResponse>> AppManualRepo::getInstructions()
{
    return guardCall(m_service, &AppManualService::getInstructions);
}

} // namespace tamsel
