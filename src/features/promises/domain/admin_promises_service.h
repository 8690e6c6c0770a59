#pragma once

#include "core/network/models/general_response_model.h"

#include <QCoroTask>

#include <memory>

namespace tamsel {

class HttpClient;

// The moderators' two decisions on a pending promise ("stories" on the wire).
class AdminPromisesService {
public:
    virtual ~AdminPromisesService() = default;
    // POST /stories/{id}/approve, /stories/{id}/reject
    virtual QCoro::Task<GeneralResponseModel> approvePromise(int id) = 0;
    virtual QCoro::Task<GeneralResponseModel> rejectPromise(int id) = 0;

    static std::shared_ptr<AdminPromisesService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
