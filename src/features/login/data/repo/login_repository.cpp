#include "features/login/data/repo/login_repository.h"

#include "core/di/injection.h"

namespace tamsel {

LoginRepository::LoginRepository(std::shared_ptr<LoginService> service)
    : m_service(std::move(service))
{
}

QCoro::Task<NetworkResult<LoginResponse>> LoginRepository::loginUser(LoginDto body)
{
    auto service = m_service; // outlives this repository while the call runs
    QCoro::Task<LoginResponse> call = service->loginUser(std::move(body));
    auto result = co_await guardNetworkCall(std::move(call));
    co_return result;
}

QCoro::Task<NetworkResult<LoginResponse>> LoginRepository::socialLogin(SocialLoginDto body)
{
    auto service = m_service;
    QCoro::Task<LoginResponse> call = service->socialLogin(std::move(body));
    auto result = co_await guardNetworkCall(std::move(call));
    co_return result;
}

} // namespace tamsel
