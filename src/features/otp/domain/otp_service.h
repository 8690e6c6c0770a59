#pragma once

#include "core/network/http_client.h"
#include "shared/account/login_response.h"
#include "features/otp/data/models/request_otp_response.h"

#include <QCoroTask>
#include <QJsonObject>
#include <memory>

namespace tamsel {

// The REST client of e-mail verification, on the main API base.
class OtpService {
public:
    virtual ~OtpService() = default;
    // POST /email/verify/request with `email`.
    virtual QCoro::Task<RequestOtpResponse> requestVerification(QJsonObject body) = 0;
    // POST /email/verify with `code`, `email` and `FCM`.
    virtual QCoro::Task<LoginResponse> verifyOtp(QJsonObject body) = 0;

    static std::shared_ptr<OtpService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
