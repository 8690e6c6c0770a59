/*
 * Hands the password change to the service through guardCall, which wraps the outcome in a
 * NetworkResult, so callers branch on a result instead of catching exceptions.
 */
#include "features/change_password/data/repo/change_password_repository.h"

#include "features/change_password/domain/change_password_service.h"

namespace tamsel {

ChangePasswordRepository::ChangePasswordRepository(std::shared_ptr<ChangePasswordService> service)
    : m_service(std::move(service))
{
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ChangePasswordRepository::changePassword(QJsonObject body)
{
    return guardCall(m_service, &ChangePasswordService::changePassword, std::move(body));
}

} // namespace tamsel
