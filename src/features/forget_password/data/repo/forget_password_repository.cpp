/*
 * Passes the three recovery calls on to the service through guardCall, which turns a thrown
 * failure into a NetworkResult, so callers test the result instead of catching.
 */
#include "features/forget_password/data/repo/forget_password_repository.h"

#include "features/forget_password/domain/forget_password_service.h"

namespace tamsel {

ForgetPasswordRepository::ForgetPasswordRepository(std::shared_ptr<ForgetPasswordService> service)
    : m_service(std::move(service))
{
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ForgetPasswordRepository::requestPasswordReset(QJsonObject body)
{
    // The member pointer names a virtual method, so the call still reaches the concrete service
    // behind the interface.
    return guardCall(m_service, &ForgetPasswordService::requestPasswordReset, std::move(body));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ForgetPasswordRepository::passwordResetCheck(QJsonObject body)
{
    return guardCall(m_service, &ForgetPasswordService::passwordResetCheck, std::move(body));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ForgetPasswordRepository::resetPassword(QJsonObject body)
{
    return guardCall(m_service, &ForgetPasswordService::resetPassword, std::move(body));
}

} // namespace tamsel
