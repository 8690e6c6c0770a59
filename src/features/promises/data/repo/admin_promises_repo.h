#pragma once

#include "core/network/models/general_response_model.h"
#include "core/network/network_result.h"

#include <QCoroTask>

#include <memory>

namespace tamsel {

class AdminPromisesService;

// The moderators' decisions as results: nothing is thrown out of here.
class AdminPromisesRepo {
public:
    explicit AdminPromisesRepo(std::shared_ptr<AdminPromisesService> service) : m_service(std::move(service)) {}

    QCoro::Task<NetworkResult<GeneralResponseModel>> approvePromise(int id);
    QCoro::Task<NetworkResult<GeneralResponseModel>> rejectPromise(int id);

private:
    std::shared_ptr<AdminPromisesService> m_service;
};

} // namespace tamsel
