#pragma once

#include "core/network/http_client.h"
#include "core/network/models/general_response_model.h"
#include "features/register/data/models/register_dto.h"

#include <QCoroTask>
#include <memory>

namespace tamsel {

// The registration endpoint of the main API.
class RegisterService {
public:
    virtual ~RegisterService() = default;
    // POST /register
    virtual QCoro::Task<GeneralResponseModel> registerUser(RegisterDto body) = 0;

    static std::shared_ptr<RegisterService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
