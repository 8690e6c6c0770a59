#pragma once

#include "core/network/models/general_response_model.h"
#include "features/register/data/models/register_dto.h"

#include <QCoroTask>

namespace tamsel {

// The registration endpoint of the main API.
class RegisterService {
public:
    virtual ~RegisterService() = default;
    // POST /register
    virtual QCoro::Task<GeneralResponseModel> registerUser(RegisterDto body) = 0;
};

} // namespace tamsel
