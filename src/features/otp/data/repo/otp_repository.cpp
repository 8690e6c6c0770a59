/*
 * Sends both verification calls through guardCall, so a failure comes back as a NetworkResult.
 * Each body is taken by value and moved on, which avoids another copy.
 */
#include "features/otp/data/repo/otp_repository.h"

#include "core/di/injection.h"

namespace tamsel {

OtpRepository::OtpRepository(std::shared_ptr<OtpService> service)
    : m_service(std::move(service))
{
}

QCoro::Task<NetworkResult<RequestOtpResponse>> OtpRepository::requestVerification(QJsonObject body)
{
    return guardCall(m_service, &OtpService::requestVerification, std::move(body));
}

QCoro::Task<NetworkResult<LoginResponse>> OtpRepository::verifyOtp(QJsonObject body)
{
    return guardCall(m_service, &OtpService::verifyOtp, std::move(body));
}

} // namespace tamsel
