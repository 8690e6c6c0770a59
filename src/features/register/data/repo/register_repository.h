/*
 * Stands between the registration form and the endpoint. It shares ownership of the service, for
 * which the forward declaration is enough, and registerUser is virtual so that a subclass can
 * replace it.
 */
#pragma once

#include "core/network/models/general_response_model.h"
#include "core/network/network_result.h"
#include "features/register/data/models/register_dto.h"

#include <QCoroTask>

#include <memory>

namespace tamsel {

class RegisterService;

class RegisterRepository {
public:
    explicit RegisterRepository(std::shared_ptr<RegisterService> service);
    virtual ~RegisterRepository() = default;

    virtual QCoro::Task<NetworkResult<GeneralResponseModel>> registerUser(RegisterDto body);

private:
    std::shared_ptr<RegisterService> m_service;
};

} // namespace tamsel
