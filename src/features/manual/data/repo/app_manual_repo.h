#pragma once

#include "core/network/network_result.h"
#include "features/manual/domain/app_manual_service.h"

#include <memory>

namespace tamsel {

// The app manual as a result: never throws.
class AppManualRepo {
public:
    explicit AppManualRepo(std::shared_ptr<AppManualService> service);
    virtual ~AppManualRepo() = default;

    virtual QCoro::Task<NetworkResult<AppInstructionsResponse>> getInstructions();

private:
    std::shared_ptr<AppManualService> m_service;
};

} // namespace tamsel
