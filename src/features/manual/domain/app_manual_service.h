#pragma once

#include "core/network/http_client.h"
#include "features/manual/data/models/app_instructions_response.h"

#include <QCoroTask>

#include <memory>

namespace tamsel {

// The app manual on the back end (main API base).
class AppManualService {
public:
    virtual ~AppManualService() = default;

    // GET "/instructions"
    virtual QCoro::Task<AppInstructionsResponse> getInstructions() = 0;

    static std::shared_ptr<AppManualService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
