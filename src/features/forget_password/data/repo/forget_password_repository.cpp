#include "features/forget_password/data/repo/forget_password_repository.h"

#include "features/forget_password/domain/forget_password_service.h"

namespace tamsel {

ForgetPasswordRepository::ForgetPasswordRepository(std::shared_ptr<ForgetPasswordService> service)
    : m_service(std::move(service))
{
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ForgetPasswordRepository::requestPasswordReset(QJsonObject body)
{
    return guardNetworkCall(m_service->requestPasswordReset(std::move(body)));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ForgetPasswordRepository::passwordResetCheck(QJsonObject body)
{
    return guardNetworkCall(m_service->passwordResetCheck(std::move(body)));
}

QCoro::Task<NetworkResult<GeneralResponseModel>> ForgetPasswordRepository::resetPassword(QJsonObject body)
{
    return guardNetworkCall(m_service->resetPassword(std::move(body)));
}

} // namespace tamsel
