#pragma once

#include "features/login/data/models/login_dto.h"
#include "shared/account/login_response.h"

#include <QCoroTask>

namespace tamsel {

// The REST client of the sign-ins, on the main API base.
class LoginService {
public:
    virtual ~LoginService() = default;
    // POST /login
    virtual QCoro::Task<LoginResponse> loginUser(LoginDto body) = 0;
    // POST /social/login
    virtual QCoro::Task<LoginResponse> socialLogin(SocialLoginDto body) = 0;
};

} // namespace tamsel
