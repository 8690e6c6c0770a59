/*
 * Gives the login presentation code its two network calls, both answering with a NetworkResult
 * around the server's LoginResponse, over a service that it holds by shared pointer.
 */
#pragma once

#include "core/network/network_result.h"
#include "features/login/domain/login_service.h"

#include <memory>

namespace tamsel {

// The sign-in calls; never lets an exception out.
class LoginRepository {
public:
    explicit LoginRepository(std::shared_ptr<LoginService> service);
    virtual ~LoginRepository() = default;

    QCoro::Task<NetworkResult<LoginResponse>> loginUser(LoginDto body);
    QCoro::Task<NetworkResult<LoginResponse>> socialLogin(SocialLoginDto body);

private:
    std::shared_ptr<LoginService> m_service;
};

} // namespace tamsel
