#pragma once

#include "core/models/category_media_response.h"
#include "core/network/models/general_response_model.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace tamsel {

class HttpClient;

// The recovery guide's endpoints of the main API.
class RecoveryService {
public:
    virtual ~RecoveryService() = default;
    // GET /recovery_guide; `per_page` and `page` only when given.
    virtual QCoro::Task<CategoryMediaResponse> getRecoveryGuide(std::optional<int> perPage = std::nullopt,
                                                                std::optional<int> page = std::nullopt) = 0;
    // POST /videos/{id}//like (the back end's spelling, two slashes); the back end toggles.
    virtual QCoro::Task<GeneralResponseModel> likeVideo(QString id) = 0;

    static std::shared_ptr<RecoveryService> create(std::shared_ptr<HttpClient> dio, QString baseUrl);
};

} // namespace tamsel
