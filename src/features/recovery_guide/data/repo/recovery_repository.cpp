/*
 * Passes the guide's two calls on to RecoveryService through guardCall, which turns their outcome
 * into a NetworkResult.
 */
#include "features/recovery_guide/data/repo/recovery_repository.h"

#include "features/recovery_guide/domain/recovery_service.h"

namespace tamsel {

RecoveryRepository::RecoveryRepository(std::shared_ptr<RecoveryService> service) : m_service(std::move(service)) {}

QCoro::Task<NetworkResult<CategoryMediaResponse>> RecoveryRepository::getRecoveryGuide()
{
    // Default arguments do not apply through a member pointer, so both empty values are spelled
    // out; the request then carries neither per_page nor page.
    return guardCall(m_service, &RecoveryService::getRecoveryGuide, std::optional<int>(), std::optional<int>());
}

QCoro::Task<NetworkResult<GeneralResponseModel>> RecoveryRepository::likeVideo(QString id)
{
    return guardCall(m_service, &RecoveryService::likeVideo, std::move(id));
}

} // namespace tamsel
