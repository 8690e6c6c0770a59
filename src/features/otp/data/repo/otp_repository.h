#pragma once

#include "core/network/network_result.h"
#include "features/otp/domain/otp_service.h"

#include <memory>

namespace tamsel {

// The e-mail verification calls; never lets an exception out.
class OtpRepository {
public:
    explicit OtpRepository(std::shared_ptr<OtpService> service);
    virtual ~OtpRepository() = default;

    QCoro::Task<NetworkResult<RequestOtpResponse>> requestVerification(QJsonObject body);
    QCoro::Task<NetworkResult<LoginResponse>> verifyOtp(QJsonObject body);

private:
    std::shared_ptr<OtpService> m_service;
};

} // namespace tamsel
