#pragma once

#include "core/models/category_media_response.h"
#include "core/network/models/general_response_model.h"
#include "core/network/network_result.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace tamsel {

class RecoveryService;

// The recovery guide's calls: every one answers a NetworkResult and never throws.
class RecoveryRepository {
public:
    explicit RecoveryRepository(std::shared_ptr<RecoveryService> service);

    QCoro::Task<NetworkResult<CategoryMediaResponse>> getRecoveryGuide();
    QCoro::Task<NetworkResult<GeneralResponseModel>> likeVideo(QString id);

private:
    std::shared_ptr<RecoveryService> m_service;
};

} // namespace tamsel
