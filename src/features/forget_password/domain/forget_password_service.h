#pragma once

#include "core/network/models/general_response_model.h"

#include <QCoroTask>
#include <QJsonObject>

#include <memory>

namespace tamsel {

class HttpClient;

// The password-recovery endpoints of the main API. Each call sends its body as it is given
// and throws whatever fails to the repository.
class ForgetPasswordService {
public:
    virtual ~ForgetPasswordService() = default;

    // POST /password/reset/request {email}
    virtual QCoro::Task<GeneralResponseModel> requestPasswordReset(QJsonObject body) = 0;
    // POST /password/reset/check {code, email}
    virtual QCoro::Task<GeneralResponseModel> passwordResetCheck(QJsonObject body) = 0;
    // POST /password/reset {code, email, password, password_confirmation}
    virtual QCoro::Task<GeneralResponseModel> resetPassword(QJsonObject body) = 0;

    static std::shared_ptr<ForgetPasswordService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
