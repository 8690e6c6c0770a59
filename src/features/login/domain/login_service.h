#pragma once

#include "core/network/http_client.h"
#include "features/login/data/models/login_dto.h"
#include "shared/account/login_response.h"

#include <QCoroTask>
#include <memory>

namespace tamsel {

// The REST client of the sign-ins, on the main API base.
class LoginService {
public:
    virtual ~LoginService() = default;
    // POST /login
    virtual QCoro::Task<LoginResponse> loginUser(LoginDto body) = 0;
    // POST /social/login
    virtual QCoro::Task<LoginResponse> socialLogin(SocialLoginDto body) = 0;

    static std::shared_ptr<LoginService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
