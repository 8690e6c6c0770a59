/*
 * Declares the layer between the recovery cubit and the HTTP service, with one method for each
 * server call.
 */
#pragma once

#include "core/network/models/general_response_model.h"
#include "core/network/network_result.h"

#include <QCoroTask>
#include <QJsonObject>

#include <memory>

namespace tamsel {

class ForgetPasswordService;

// Password recovery: every call answers a NetworkResult and never throws.
class ForgetPasswordRepository {
public:
    explicit ForgetPasswordRepository(std::shared_ptr<ForgetPasswordService> service);

    // The body is taken by value because the call may outlive the caller's own object; its keys go
    // to the server unchanged.
    QCoro::Task<NetworkResult<GeneralResponseModel>> requestPasswordReset(QJsonObject body);
    QCoro::Task<NetworkResult<GeneralResponseModel>> passwordResetCheck(QJsonObject body);
    QCoro::Task<NetworkResult<GeneralResponseModel>> resetPassword(QJsonObject body);

private:
    std::shared_ptr<ForgetPasswordService> m_service;
};

} // namespace tamsel
