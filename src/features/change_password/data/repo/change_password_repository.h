#pragma once

#include "core/network/models/general_response_model.h"
#include "core/network/network_result.h"

#include <QCoroTask>
#include <QJsonObject>

#include <memory>

namespace tamsel {

class ChangePasswordService;

// The password change; answers a NetworkResult and never throws.
class ChangePasswordRepository {
public:
    explicit ChangePasswordRepository(std::shared_ptr<ChangePasswordService> service);

    QCoro::Task<NetworkResult<GeneralResponseModel>> changePassword(QJsonObject body);

private:
    std::shared_ptr<ChangePasswordService> m_service;
};

} // namespace tamsel
