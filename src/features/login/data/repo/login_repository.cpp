/*
 * Passes each sign-in call to the service through guardCall, which answers with a NetworkResult,
 * so that callers branch on success or failure instead of catching exceptions.
 */
#include "features/login/data/repo/login_repository.h"

#include "core/di/injection.h"

namespace tamsel {

LoginRepository::LoginRepository(std::shared_ptr<LoginService> service)
    : m_service(std::move(service))
{
}

QCoro::Task<NetworkResult<LoginResponse>> LoginRepository::loginUser(LoginDto body)
{
    return guardCall(m_service, &LoginService::loginUser, std::move(body));
}

QCoro::Task<NetworkResult<LoginResponse>> LoginRepository::socialLogin(SocialLoginDto body)
{
    return guardCall(m_service, &LoginService::socialLogin, std::move(body));
}

} // namespace tamsel
