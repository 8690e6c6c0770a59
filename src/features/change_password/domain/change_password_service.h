#pragma once

#include "core/network/models/general_response_model.h"

#include <QCoroTask>
#include <QJsonObject>

#include <memory>

namespace tamsel {

class HttpClient;

// The password change of a signed-in user, on the older API base.
class ChangePasswordService {
public:
    virtual ~ChangePasswordService() = default;

    // POST /settings/password {current_password, new_password, new_password_confirmation}
    virtual QCoro::Task<GeneralResponseModel> changePassword(QJsonObject body) = 0;

    static std::shared_ptr<ChangePasswordService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
