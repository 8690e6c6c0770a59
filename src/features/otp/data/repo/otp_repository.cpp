#include "features/otp/data/repo/otp_repository.h"

#include "core/di/injection.h"

namespace tamsel {

OtpRepository::OtpRepository(std::shared_ptr<OtpService> service)
    : m_service(std::move(service))
{
}

QCoro::Task<NetworkResult<RequestOtpResponse>> OtpRepository::requestVerification(QJsonObject body)
{
    auto service = m_service; // outlives this repository while the call runs
    QCoro::Task<RequestOtpResponse> call = service->requestVerification(std::move(body));
    auto result = co_await guardNetworkCall(std::move(call));
    co_return result;
}

QCoro::Task<NetworkResult<LoginResponse>> OtpRepository::verifyOtp(QJsonObject body)
{
    auto service = m_service;
    QCoro::Task<LoginResponse> call = service->verifyOtp(std::move(body));
    auto result = co_await guardNetworkCall(std::move(call));
    co_return result;
}

} // namespace tamsel
